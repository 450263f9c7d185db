#include "nomogram/sliders.h"

#include "nomogram/panel.h"

namespace Module1
{

namespace
{
// Upper strips: one decade of frequency (2000 twips) is 6400 units of value.
void moveUpperStrips()
{
    NomogramPanel &w = panel();
    w.picPICB.setLeft(float(double(w.scrSCROLL.Value()) / 3.2 - 4668));
    w.picPICC.setLeft(float(double(w.scrSCROLL.Value()) / 3.2 - 4274));
    w.picPICD.setLeft(float(double(w.scrSCROLL.Value()) / 3.2 - 4574));
}

// Lower strips: the range strip moves twice as far as the diameter strip, so
// one decade of diameter is two decades of range.
void moveLowerStrips()
{
    NomogramPanel &w = panel();
    w.picPICF.setLeft(float(double(w.scrSCROLL2.Value()) / 4 - 3731));
    w.picPICG.setLeft(float(double(w.scrSCROLL2.Value()) / 8 - 900));
}
} // namespace

void scrSCROLL_Change()
{
    moveUpperStrips();
}

void scrSCROLL_Scroll()
{
    moveUpperStrips();
}

void scrSCROLL2_Change()
{
    moveLowerStrips();
}

void scrSCROLL2_Scroll()
{
    moveLowerStrips();
}

} // namespace Module1
