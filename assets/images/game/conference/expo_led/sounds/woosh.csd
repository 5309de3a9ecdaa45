<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A light jumps from one socket to the next.
; finish: soft wav
i "Room"  0   .45 .5 7000 .15
i "Swish" 0   .22 1 900 4600 .55 .4
i "Beep"  .02 .15 .06 520 1560 .1
i "Knock" .16 1   .25 7 980 6000 .6
</CsScore>
</CsoundSynthesizer>
