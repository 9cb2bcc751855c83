\ The standard mode's start line: hand over to the standard interpreter.
(STD-BOOT)
