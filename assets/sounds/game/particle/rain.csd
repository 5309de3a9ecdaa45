<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; Steady rain on a street. The loop is 20 seconds; the rest folds onto the start.
; finish: ambience loop=20
i "Room"   0 24 .6 6000 .2
i "Wash"   0 20 .16 700 9000 0
i "Wash"   0 20 .16 700 9000 1
i "Wash"   0 20 .14 120 900  .15
i "Wash"   0 20 .14 120 900  .85
i "Patter" 0 20 .5  260 1800 8000 0
i "Patter" 0 20 1   22  600  2400 .25
</CsScore>
</CsoundSynthesizer>
