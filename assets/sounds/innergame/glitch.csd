<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; The game crashes: a stuck note, torn data, and a dive.
; finish: soft
i "Console" 0   1.05 .03 .3
i "Pulse"   0   .06  .5 76 76 .5 8
i "Pulse"   .07 .03  .5 76 76 .5 8
i "Pulse"   .11 .03  .5 76 76 .5 8
i "Hiss"    .14 .12  .6 900 14000 .001 8
i "Pulse"   .25 .07  .5 101 58 .125 8
i "Pulse"   .33 .12  .6 31 32 .125 8
i "Hiss"    .36 .05  .5 5000 5000 .001 8
i "Pulse"   .46 .04  .4 95 95 .25 8
i "Pulse"   .51 .04  .4 63 63 .25 8
i "Hiss"    .55 .3   .55 11000 200 .001 3
i "Pulse"   .56 .3   .45 84 24 .5 3
</CsScore>
</CsoundSynthesizer>
