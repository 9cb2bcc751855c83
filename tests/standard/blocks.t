BLOCK and BLOCK EXT in the standard mode: LOAD and THRU of a prepared
block file, the interpreter in a block, the buffers and the block file.

=== LOAD and THRU of a prepared file: BLK, \ to the end of a 64-character line, nesting, EVALUATE, SAVE-INPUT, REFILL
--- file prog.fb noeol
( block 0 is never loaded )                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                     : SQUARE ( n -- n2 ) DUP * ;  \ the rest of this line is skipped.( one ) BLK @ . 7 SQUARE .                                     \ a comment line ending at column 64, then a line that runs:    .( still one )                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                  .( two ) BLK @ . SQUARE 1+ .                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                    .( three ) 4 2 LOAD BLK @ . S" BLK @ ." EVALUATE BLK @ .        VARIABLE P  0 P !  SAVE-INPUT                                   P @ 1+ DUP P ! . P @ 2 < [IF] RESTORE-INPUT [THEN]              .( last ) REFILL .                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                              .( four ) BLK @ . \ REFILL went on here                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                         
--- stdin
s" prog.fb" open-blocks blk @ . 1 load cr
5 1 2 thru cr
3 load cr blk @ . . .
--- stdout
0 one 1 49 still one 
 ok
one 1 49 still one two 2 26 
 ok
three two 2 17 3 0 3 1 2 last four 4 
0 -1 0  ok
--- stderr
stdin:2: warning: redefined SQUARE
--- status
0

=== LIST shows a block's 16 lines, as gforth does, and sets SCR
--- file blocks.fb noeol
( block 0 is never loaded )                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                     : SQUARE ( n -- n2 ) DUP * ;  \ the rest of this line is skipped.( one ) BLK @ . 7 SQUARE .                                     \ a comment line ending at column 64, then a line that runs:    .( still one )                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                  
--- stdin
1 list scr @ .
--- stdout
Screen 1 not modified     
 0 : SQUARE ( n -- n2 ) DUP * ;  \ the rest of this line is skipped
 1 .( one ) BLK @ . 7 SQUARE .                                     
 2 \ a comment line ending at column 64, then a line that runs:    
 3 .( still one )                                                  
 4                                                                 
 5                                                                 
 6                                                                 
 7                                                                 
 8                                                                 
 9                                                                 
10                                                                 
11                                                                 
12                                                                 
13                                                                 
14                                                                 
15                                                                 
1  ok
--- status
0

=== The buffers: UPDATE and FLUSH write, EMPTY-BUFFERS forgets, BUFFER does not read, blanks past the end
--- stdin
: show ( u -- ) block 8 type ;
1 block 1024 blank  s" written" 1 block swap cmove update  flush
2 block c@ .  1 show
s" changed" 1 block swap cmove update  empty-buffers  1 show
s" kept" 1 block swap cmove update save-buffers empty-buffers  1 show
3 buffer drop
s" blocks.fb" r/o open-file throw dup file-size throw d. close-file throw
--- stdout
 ok
 ok
32 written  ok
written  ok
keptten  ok
 ok
2048  ok
--- status
0

=== OPEN-BLOCKS and USE choose the file; the blocks of the old one are written first
--- stdin
s" one.fb" open-blocks  s" first" 1 block swap cmove update
use two.fb  s" second" 1 block swap cmove update  flush
s" one.fb" open-blocks 1 block 5 type space  use two.fb 1 block 6 type
--- stdout
 ok
 ok
first second ok
--- status
0

=== Errors: block 0 cannot be loaded, a block past 2 GiB, UPDATE with no current block, a block file that cannot be made; the console goes on
--- stdin
0 load
-1 block
empty-buffers update
use
s" no/such/dir/x.fb" open-blocks
1 block
1 2 + .
--- stdout
3  ok
--- stderr
stdin:1: Invalid block number
stdin:2: Invalid block number
stdin:3: Invalid block number
stdin:4: Attempt to use zero-length string as a name
stdin:5: Non-existent file: no/such/dir/x.fb
stdin:6: Non-existent file: no/such/dir/x.fb
--- status
0

=== A block being loaded keeps its buffer while it reads many others, FLUSHes or EMPTY-BUFFERS
--- file make.fs
: L ( blk line "text" -- ) 0 PARSE 2SWAP 64 * SWAP BLOCK + SWAP CMOVE UPDATE ;
: CLEAR ( u -- ) BLOCK 1024 BLANK UPDATE ;
1 CLEAR 2 CLEAR
1 0 L : SWEEP 30 10 DO I BLOCK DROP LOOP ; SWEEP .( still one )
1 1 L FLUSH .( after flush ) 2 LOAD .( back ) BLK @ .
2 0 L .( two ) SWEEP EMPTY-BUFFERS .( two still )
--- stdin
include make.fs 1 load cr 1 load
--- stdout
still one after flush two two still back 1 
still one after flush two two still back 1  ok
--- stderr
stdin:1: warning: redefined SWEEP
--- status
0

=== A file INCLUDEd from a block is no block: BLK is 0 and \ ends the file's line
--- file blocks.fb noeol
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                .( one ) BLK @ . INCLUDE inc.fs BLK @ . .( one again )                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                          
--- file inc.fs
BLK @ . \ a comment that is longer than sixty-four characters, so a block's \ would stop at column 64 .( wrong )
.( in the file ) REFILL
.( the next line ) .
--- stdin
1 load
--- stdout
one 1 0 in the file the next line -1 1 one again  ok
--- status
0

=== --> goes on in the next block; C/L; & is a decimal prefix
--- file blocks.fb noeol
                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                .( one ) C/L . BLK @ . -->  .( never )                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                          .( two ) BLK @ . &10 . $10 .                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                    
--- stdin
hex 1 load decimal
--- stdout
one 40 1 two 2 A 10  ok
--- status
0
