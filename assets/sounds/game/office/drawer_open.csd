<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A wooden drawer sticks, runs out to its stop, and the pens roll forward.
; finish: effect
i "Room"   0    1.2 .52 4500 .17
i "Knock"  0    1   .3 2 1100 4000 .5
i "Knock"  .04  1   .35 3 140 1400 .5
i "Scrape" .05  .55 .55 3 150 70 .45 .55
i "Knock"  .57  1   1 3 122 2400 .55
i "Knock"  .575 1   .4 1 88 1200 .5
i "Rattle" .6   .25 .25 .04 7 820 34 18 .8
</CsScore>
</CsoundSynthesizer>
