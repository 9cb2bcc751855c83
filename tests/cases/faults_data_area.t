Fault recovery, part three: writing past the end of the data area is -8.
A cell or byte appended at the end leaves HERE at the end (GET-BRK); a
header that does not fit changes neither HERE nor LATEST. The caught cases
put HERE back afterwards, so the session can define words again.

--- defaults quiet.defaults

=== filling the data area with , or C, is -8 and leaves HERE at its end
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
VARIABLE H0
: FILL ( -- ) BEGIN 0 , AGAIN ;
: FILLC ( -- ) BEGIN 0 C, AGAIN ;
: FILL-ODD ( -- ) 0 C, FILL ;
HERE H0 !
T{ ' FILL CATCH HERE GET-BRK - -> -8 0 }T
T{ UNUSED -> 0 }T
H0 @ DP !
T{ ' FILLC CATCH HERE GET-BRK - -> -8 0 }T
H0 @ DP !
T{ 1 2 ' FILL-ODD CATCH NIP NIP HERE GET-BRK - -> -8 -3 }T
H0 @ DP !
T{ HERE -> H0 @ }T
: AGAIN-DEFINED ( -- n ) 42 ;
T{ AGAIN-DEFINED -> 42 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
6 tests, 0 failed

=== an uncaught data-area overflow keeps the older words usable
--- stdin
VARIABLE H0  VARIABLE L0
: FILL ( -- ) BEGIN 0 , AGAIN ;
: TW ( -- n ) 7 ;
HERE H0 !  LATEST @ L0 !
FILL HERE GET-BRK - . UNUSED . LATEST @ L0 @ = . TW . 1 2 + .
99 , HERE GET-BRK - .
H0 @ DP !  : NEW ( -- n ) 9 ;  NEW . TW .
--- stdout noeol
UNCAUGHT THROW -8 
0 0 -1 7 3 UNCAUGHT THROW -8 
0 9 7 

=== a header that does not fit is -8 and changes neither HERE nor LATEST
# Eight bytes are left: the link, the length byte and eight name bytes
# need thirteen. CREATE, VARIABLE and : all fail the same way; FAULT sums
# the three codes.
--- fixture tester.fs
--- args
/f:tester.fs
--- stdin
VARIABLE H0  VARIABLE L0  VARIABLE FAULT  VARIABLE H-ORIG
: TW ( -- n ) 7 ;
: NEAR-END ( -- ) GET-BRK 8 - DP !  HERE H0 !  LATEST @ L0 ! ;
: UNCHANGED ( -- flag ) HERE H0 @ =  LATEST @ L0 @ =  AND ;
: NEW-CREATE ( -- ) CREATE ;
: NEW-VARIABLE ( -- ) VARIABLE ;
: NEW-COLON ( -- ) : ;
HERE H-ORIG !
NEAR-END ' NEW-CREATE CATCH ABCDEFGH FAULT !  UNCHANGED .  H-ORIG @ DP !
NEAR-END ' NEW-VARIABLE CATCH ABCDEFGH FAULT @ + FAULT !  UNCHANGED .  H-ORIG @ DP !
NEAR-END ' NEW-COLON CATCH ABCDEFGH FAULT @ + FAULT !  UNCHANGED .  H-ORIG @ DP !
FAULT @ .  STATE @ .
T{ TW -> 7 }T
T-SUMMARY
--- stdout-head
Loading tester.fs
--- stdout
-1 -1 -1 -24 0 1 tests, 0 failed

=== an uncaught header overflow leaves the dictionary searchable
--- stdin
VARIABLE H0  VARIABLE L0
: TW ( -- n ) 7 ;
HERE H0 !  GET-BRK 8 - DP !  LATEST @ L0 !
CREATE ABCDEFGH
HERE GET-BRK - .  LATEST @ L0 @ = .  TW .
: ABCDEFGH
HERE GET-BRK - .  LATEST @ L0 @ = .  TW .  STATE @ .
H0 @ DP !  : NEW ( -- n ) 9 ;  NEW . TW .
--- stdout noeol
UNCAUGHT THROW -8 
-8 -1 7 UNCAUGHT THROW -8 
-8 -1 7 0 9 7 

=== a header that fits with no room for its codeword leaves HERE at the end
# The header is complete and becomes LATEST; appending the codeword is
# what fails. Older words are still found past the new header.
--- stdin
VARIABLE H0  VARIABLE L0
: TW ( -- n ) 7 ;
HERE H0 !  GET-BRK 12 - DP !  LATEST @ L0 !
CREATE ABCDEFG
HERE GET-BRK - .  LATEST @ L0 @ = .  TW .
H0 @ DP !  L0 @ LATEST !  : NEW ( -- n ) 9 ;  NEW . TW .
--- stdout noeol
UNCAUGHT THROW -8 
0 0 7 9 7 
