// What the twenty-control program says once its form is on the screen: "painted <peak memory in kB>", after a round
// trip to the X server.
#pragma once

void SayPainted();
