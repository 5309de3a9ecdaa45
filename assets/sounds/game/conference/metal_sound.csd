<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A steel bar slips, lands on one end, and bounces itself still on concrete.
; finish: effect
i "Room"   0   1.9 .66 6000 .22
i "Scrape" 0   .18 .08 5 430 120 .45 .55
i "Knock"  .18 1   1 5 412 7000 .55
i "Knock"  .18 1   .5 10 160 3000 .55
i "Knock"  .36 1   .6 5 418 6000 .62
i "Knock"  .48 1   .35 5 410 5000 .58
i "Rattle" .57 .3  .22 .03 5 414 13 34 .08
</CsScore>
</CsoundSynthesizer>
