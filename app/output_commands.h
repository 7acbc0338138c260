// The print and export commands of the main window. They exist and are
// enabled; their work is done by the output layer, wired in here.
#pragma once

namespace kapto {

class TOutputCommands {
 public:
  void Print1Click();
  void PrintSetup1Click();
  void toGIF1Click();
  void toBMP1Click();
  void toJPG1Click();
};

}  // namespace kapto
