// Wavorin: a block on a floor, tied to a wall by a spring, with viscous force,
// dry friction and a harmonic driving force, simulated and animated.
#include "TApplication.h"
#include "TErrorBox.h"
#include "TShapesForm.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  try {
    // The help file is compiled into the program; the title is the
    // application's name, set by the application object.
    TShapesForm form;
    form.show();
    return app.exec();
  } catch (...) {
    TErrorBox::ShowAndWait(TErrorBox::CurrentErrorMessage());
    return 1;
  }
}
