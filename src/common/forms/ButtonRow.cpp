#include "common/forms/ButtonRow.h"

#include "common/forms/Controls.h"

#include <QBoxLayout>
#include <QPushButton>

namespace talvero::common {

void MakeButtonRow(QWidget* parent, QPushButton** buttons, const char* name,
                   std::initializer_list<const char*> captions, const std::function<void(int)>& onClick,
                   QBoxLayout* row)
{
    int i = 0;
    for (const char* caption : captions) {
        QPushButton* button = NamedButton(parent, ArrayName(name, i), QString::fromUtf8(caption));
        QObject::connect(button, &QPushButton::clicked, parent, [onClick, i] { onClick(i); });
        if (row)
            row->addWidget(button);
        buttons[i++] = button;
    }
}

}  // namespace talvero::common
