<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; Stiff paper is pulled out, unfolded and flattened.
; finish: soft
i "Room"   0   .95 .45 7000 .1
i "Swish"  0   .28 .35 1500 3800 .5 .4
i "Patter" .03 .22 1.6 150 1200 7000 0
i "Swish"  .28 .32 .45 3400 1300 .3 .6
i "Patter" .3  .3  2 130 900 6000 0
i "Knock"  .33 1   .12 9 230 2500 .55
i "Patter" .6  .18 .7 50 2000 8000 0
</CsScore>
</CsoundSynthesizer>
