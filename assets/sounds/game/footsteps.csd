<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; Four steps in leather soles, left to right; short, because every walk plays it.
; finish: soft
i "Room"  0    1.9 .64 4000 .2
i "Step"  0    1   .7 3 104 .38
i "Step"  .42  1   1 3 118 .46
i "Creak" .55  .25 .05 3 170 38 24
i "Step"  .85  1   .85 3 102 .54
i "Step"  1.29 1   .55 3 114 .62
i "Swish" 1.36 .25 .03 2400 1300 .4 .62
</CsScore>
</CsoundSynthesizer>
