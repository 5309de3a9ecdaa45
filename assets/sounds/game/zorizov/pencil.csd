<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A pencil scribbles the attempt out.
; finish: soft
i "Room"   0   .95 .4 7000 .08
i "Knock"  0   1   .2 7 900 5000 .45
i "Swish"  .01 .13 .7 2600 4400 .4 .42
i "Swish"  .13 .11 .55 3900 2300 .4 .55
i "Swish"  .23 .12 .8 2800 4800 .4 .44
i "Swish"  .34 .1  .6 4100 2400 .4 .57
i "Swish"  .43 .12 .75 2700 4600 .4 .46
i "Swish"  .55 .24 .65 4300 2000 .2 .6
i "Scrape" .01 .68 .12 7 520 140 .45 .58
</CsScore>
</CsoundSynthesizer>
