<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A taxi goes by on wet asphalt and over a manhole cover.
; finish: sustained
i "Room"  0    4.8 .72 3000 .18
i "Car"   0    4.6 1 78
i "Knock" 2.1  1   .22 9 70 600 .45
i "Knock" 2.3  1   .2 9 64 600 .55
i "Swish" 2.15 .9  .2 5200 2400 .2 .6
</CsScore>
</CsoundSynthesizer>
