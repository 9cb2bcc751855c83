\ Tarnwick prelude, section 8: the return-stack trace.

\ Each catch frame shows as CATCH ( DSP=saved ); a cell that equals a
\ word's CFA shows as its name, + and -8. The deepest entry is skipped.
: PRINT-STACK-TRACE ( -- )
    RSP@
    BEGIN DUP R0 @ 4- - 0< WHILE
        DUP @ CASE
            ['] EXCEPTION-MARKER 4+ OF ." CATCH ( DSP=" 4+ DUP @ U. ." ) " ENDOF
            DUP CFA> ?DUP IF
                DUP ID. [CHAR] + EMIT >CFA 8 + OVER SWAP - .
            THEN
        ENDCASE
        4+
    REPEAT DROP CR ;
