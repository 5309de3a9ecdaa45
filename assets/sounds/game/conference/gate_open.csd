<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The bar levers a rusty gate up a notch, until the pawl drops.
; finish: effect
i "Room"   0    1.5 .7 4500 .18
i "Knock"  0    1   .4 5 236 3000 .45
i "Creak"  .03  .45 .09 4 330 45 210
i "Scrape" .04  .46 .14 4 165 36 .5 .5
i "Rattle" .06  .42 .3 .4 2 600 12 17 .15
i "Knock"  .5   1   .8 4 104 3200 .5
i "Knock"  .505 1   .7 2 500 7000 .5
</CsScore>
</CsoundSynthesizer>
