<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A letter sinks into the stone and rings true.
; finish: click
i "Room"  0   .8  .6 6000 .2
i "Knock" 0   1   .6 10 330 4500 .5
i "Chime" .01 .65 .35 79 .5 .5
i "Chime" .05 .6  .16 86 .3 .56
</CsScore>
</CsoundSynthesizer>
