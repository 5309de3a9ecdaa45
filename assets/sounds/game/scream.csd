<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A cry from down the corridor.
; finish: sustained
i "Room"  0   2.3 .8 3500 .45
i "Voice" 0   1.3 1 520 800 560 4 0 .18 .7 .82 .12
i "Voice" .02 1.2 .25 540 815 500 0 3 .5 1 .8 .2
</CsScore>
</CsoundSynthesizer>
