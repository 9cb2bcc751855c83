\ Loaded by including.fs: counts how often it is read.
loads 1+ to loads
: from-lib ( -- ) ." from the library " ;
