<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A solenoid strikes the bell above the doors.
; finish: soft
i "Room"  0    2.4 .72 6000 .25
i "Knock" 0    1   .15 7 380 2500 .5
i "Knock" .015 1   1 8 1047 6000 .5
i "Chime" .015 2.2 .08 72 .1 .5
</CsScore>
</CsoundSynthesizer>
