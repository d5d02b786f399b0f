#include "mainwin/forms/VertMenu.h"

#include "rooms/MenuTable.h"

#include <QPushButton>
#include <QToolBox>
#include <QVBoxLayout>

namespace talvero::mainwin {

VertMenu::VertMenu(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("VerticalMenu1"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    Groups = new QToolBox(this);
    layout->addWidget(Groups);
    const auto& groups = rooms::VerticalGroups();
    std::vector<QVBoxLayout*> pages;
    for (const char* caption : groups) {
        auto* page = new QWidget(Groups);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(4, 4, 4, 4);
        column->setSpacing(6);
        pages.push_back(column);
        Groups->addItem(page, QString::fromUtf8(caption));
    }
    for (const auto& entry : rooms::VerticalItems()) {
        if (!entry.caption)
            continue;
        auto* button = new QPushButton(QString::fromUtf8(entry.caption), this);
        button->setObjectName(QStringLiteral("VerticalItem%1_%2").arg(entry.group).arg(entry.item));
        button->setMinimumHeight(34);
        // The bar's width decides; a long caption never widens a page into a scroll bar.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        const int group = entry.group, item = entry.item;
        connect(button, &QPushButton::clicked, this, [this, group, item] { emit MenuItemClick(group, item); });
        pages[static_cast<size_t>(group - 1)]->addWidget(button);
        Items[{group, item}] = button;
    }
    for (auto* column : pages)
        column->addStretch(1);
    refresh();
}

void VertMenu::refresh()
{
    for (const auto& entry : rooms::VerticalItems())
        if (const auto it = Items.find({entry.group, entry.item}); it != Items.end())
            it->second->setEnabled(rooms::VerticalItemEnabled(entry));
}

}  // namespace talvero::mainwin
