<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A framed canvas is pushed along the plaster for a second.
; finish: effect
i "Room"   0    1.5 .58 4500 .18
i "Knock"  0    1   .3 3 190 1800 .42
i "Scrape" .02  1   .5 3 210 90 .42 .72
i "Swish"  .05  .95 .2 1700 2400 .4 .6
i "Knock"  .99  1   .6 3 165 2200 .72
i "Knock"  1.07 1   .15 2 1250 3000 .72
</CsScore>
</CsoundSynthesizer>
