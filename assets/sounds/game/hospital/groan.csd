<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A patient moans behind a wall, runs out of breath, and starts again.
; finish: soft
i "Room"  0   3.9 .82 2400 .5
i "Voice" 0   1.5 1 98 132 92 5 1 .16 .45 1.08 .45
i "Voice" 1.5 .45 .14 100 100 100 3 3 1 0 1 .6
i "Voice" 1.9 1.2 .75 112 118 68 1 2 .22 .8 1.1 .25
</CsScore>
</CsoundSynthesizer>
