<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; Up the hall's staircase: slow steps on a runner over old oak, two treads that creak, in a tall hall.
; finish: soft
i "Room"  0    3.6 .8 3200 .3
i "Step"  0    1   .8 3 96 .46
i "Step"  .36  1   .9 3 104 .52
i "Creak" .44  .3  .06 3 150 30 20
i "Step"  .74  1   .78 3 98 .47
i "Step"  1.1  1   .82 3 108 .53
i "Step"  1.48 1   .7 3 100 .48
i "Creak" 1.56 .38 .07 3 132 26 16
i "Step"  1.86 1   .72 3 110 .54
i "Step"  2.24 1   .6 3 102 .49
i "Step"  2.62 1   .55 3 112 .55
</CsScore>
</CsoundSynthesizer>
