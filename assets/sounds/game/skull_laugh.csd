<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The skull laughs, slowing and sinking, in a throat too large for it; its teeth chatter.
; finish: effect
i "Room"   0    3.2 .82 3200 .3
i "Voice"  0    .42 1 105 158 140 2 0 .2 .5 1.14 .4
i "Voice"  .48  .2  1 150 162 128 0 0 .3 .5 1.14 .3
i "Voice"  .71  .2  .95 140 150 118 0 0 .3 .5 1.14 .3
i "Voice"  .95  .21 .9 128 136 108 0 3 .32 .6 1.15 .3
i "Voice"  1.2  .22 .85 116 124 98 0 3 .34 .6 1.16 .3
i "Voice"  1.47 .24 .8 104 110 88 0 3 .36 .7 1.18 .3
i "Voice"  1.77 .75 .8 96 98 58 0 1 .4 .9 1.2 .12
i "Voice"  .48  .2  .4 75 81 64 0 0 .1 .8 1.4 .3
i "Voice"  .95  .21 .4 64 68 54 0 3 .1 .8 1.4 .3
i "Voice"  1.77 .8  .45 48 49 34 1 2 .1 .8 1.4 .15
i "Rattle" .67  1.1 .06 .03 7 760 4.2 3.5 .05
</CsScore>
</CsoundSynthesizer>
