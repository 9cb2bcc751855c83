\ CATCH and THROW in a loop: every seventh number is refused with a
\ THROW that a CATCH around the check takes back.
: CHECK ( n -- n ) DUP 7 MOD 0= IF 7 THROW THEN DUP 2* ;
: SAFE ( n -- n' ) ['] CHECK CATCH IF DROP 0 ELSE NIP THEN ;
: MAIN ( -- ) 0  2000000 0 DO I SAFE + 16777215 AND LOOP . CR ;
