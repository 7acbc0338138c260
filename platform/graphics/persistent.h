// SPDX-License-Identifier: GPL-3.0-or-later
// TPersistent: objects that can be assigned from one another. Assign asks the
// target first, then the source (AssignTo); when neither can, the assignment
// fails with "Cannot assign a %s to a %s".
#pragma once

#include <string>

namespace kapto {

class TPersistent {
 public:
  virtual ~TPersistent() = default;
  virtual std::string ClassName() const = 0;
  // Takes the contents of `source` (nullptr for none).
  virtual void Assign(TPersistent* source);

 protected:
  // Copies this object into `dest`; raises EConvertError when it cannot.
  virtual void AssignTo(TPersistent* dest);
};

}  // namespace kapto
