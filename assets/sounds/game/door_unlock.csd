<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A key slides over the pins, turns, and throws the bolt.
; finish: effect
i "Room"   0    1.1 .5 5500 .16
i "Rattle" 0    .17 .15 .3 2 2500 38 30 .5
i "Swish"  0    .2  .12 4200 6000 .6 .55
i "Knock"  .21  1   .4 2 1700 8000 .55
i "Scrape" .36  .18 .2 2 1100 160 .5 .5
i "Knock"  .54  1   1 2 880 8000 .5
i "Knock"  .545 1   .45 1 130 2200 .5
i "Knock"  .6   1   .25 2 1420 6000 .5
i "Rattle" .64  .14 .1 .03 6 3100 22 16 .7
</CsScore>
</CsoundSynthesizer>
