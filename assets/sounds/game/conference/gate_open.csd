<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The bar levers a rusty gate up a notch, until the pawl drops.
; finish: effect
i "Room"   0    1.9 .7 4500 .18
i "Knock"  0    1   .4 5 236 3000 .45
i "Creak"  .05  .75 .09 4 330 45 210
i "Scrape" .08  .8  .14 4 165 36 .5 .5
i "Rattle" .12  .75 .3 .4 2 600 9 13 .15
i "Knock"  .92  1   .8 4 104 3200 .5
i "Knock"  .925 1   .7 2 500 7000 .5
</CsScore>
</CsoundSynthesizer>
