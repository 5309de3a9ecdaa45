<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A river over stones. The epilogue turns it well down, so it is levelled high.
; finish: sustained loop=30
i "Room"   0 34 .62 5000 .2
i "Wash"   0 30 .2 260 2400 .1
i "Wash"   0 30 .2 260 2400 .9
i "Wash"   0 30 .05 1500 7000 .5
i "Patter" 0 30 1.3 130 380 1500 1
i "Patter" 0 30 .6 110 1200 3600 .8
i "Patter" 0 30 1.5 6 190 420 1
</CsScore>
</CsoundSynthesizer>
