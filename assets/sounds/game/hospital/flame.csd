<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The burner roars under a simmering flask for as long as the burn lasts.
; finish: sustained loop=6
i "Room"   0 9 .55 5000 .15
i "Wash"   0 6 1 70 420 .5
i "Wash"   0 6 .35 450 1800 .4
i "Wash"   0 6 .06 3200 7500 .6
i "Patter" 0 6 .5 9 1500 5000 0
i "Patter" 0 6 .7 13 420 1100 1
</CsScore>
</CsoundSynthesizer>
