<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A heavier board judders along its grooves.
; finish: effect
i "Room"   0    1.9  .6 4000 .2
i "Knock"  0    1    .4 1 120 1400 .55
i "Scrape" .03  1.35 .4 1 118 42 .55 .35
i "Creak"  .15  .5   .12 3 260 30 48
i "Creak"  .75  .5   .08 3 240 52 28
i "Knock"  1.33 1    .6 1 104 1700 .35
</CsScore>
</CsoundSynthesizer>
