<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A shoulder tries the steel door, and the jammed bolt holds.
; finish: effect
i "Room"   0    1.4 .68 4200 .22
i "Knock"  0    1   .55 2 700 6000 .55
i "Scrape" .03  .1  .25 2 620 150 .55 .55
i "Knock"  .15  1   .8 4 84 1300 .5
i "Knock"  .155 1   .8 2 520 6000 .55
i "Thump"  .15  .2  .4 100 55
i "Knock"  .39  1   .5 4 88 1100 .5
i "Knock"  .395 1   .6 2 545 5000 .55
i "Knock"  .5   1   .25 2 860 5000 .55
</CsScore>
</CsoundSynthesizer>
