\ EXECUTE of an execution-token table: a table of eight operations made
\ with ' and , and run by index, as a dispatcher does.
: OP0 ( n -- n' ) 1+ ;
: OP1 ( n -- n' ) 2* ;
: OP2 ( n -- n' ) 3 - ;
: OP3 ( n -- n' ) 5 XOR ;
: OP4 ( n -- n' ) DUP 2/ + ;
: OP5 ( n -- n' ) 255 AND ;
: OP6 ( n -- n' ) 7 + ;
: OP7 ( n -- n' ) 2/ ;
CREATE OPS ' OP0 , ' OP1 , ' OP2 , ' OP3 , ' OP4 , ' OP5 , ' OP6 , ' OP7 ,
: DISPATCH ( n i -- n' ) 7 AND CELLS OPS + @ EXECUTE ;
: MAIN ( -- ) 0  3000000 0 DO I DISPATCH 65535 AND LOOP . CR ;
