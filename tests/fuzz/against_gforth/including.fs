\ INCLUDED, REQUIRED, INCLUDE-FILE and SOURCE-ID around a second file
warnings off   \ the library is read again on purpose
0 value loads
s" uses/counted.fs" included loads . cr
s" uses/counted.fs" included loads . cr
s" uses/counted.fs" required loads . cr
require uses/counted.fs loads . cr
from-lib cr
source-id 0<> . cr
: tries ( -- ) s" uses/no-such-file.fs" ['] included catch 0<> . 2drop ; tries cr
