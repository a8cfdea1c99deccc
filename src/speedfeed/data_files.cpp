#include "speedfeed/data_files.h"

#include "common/text_viewer.h"
#include "core/services.h"

namespace kestrova {

void createNew(App& app, const std::string& file) {
  writeData(app, [&] { DataFile(file, OpenMode::Rewrite).close(); });
}

void postData(App& app, const std::string& file, std::initializer_list<Item> record) {
  writeData(app, [&] {
    DataFile f(file, OpenMode::Append);
    f.writeLine(record);
    f.close();
  });
}

void viewData(App& app, const std::string& file, const Text& caption) {
  Text text;
  try {
    DataFile f(file, OpenMode::Read);
    while (!f.eof()) {
      text += kCrLf;
      text += f.readLine();
    }
    f.close();
  } catch (const StepFailure&) {
    // Leaves before the viewer is loaded, dropping lines already read.
    return;
  }
  // Loaded first, so that caption and text are in place before the modal show.
  auto& viewer = app.load<Form13>();
  viewer.setCaption(caption);
  viewer.Text1.setText(text);
  app.show<Form13>(ShowMode::Modal);
}

}  // namespace kestrova
