// The list control's widgets in rows: operate buttons, progress bars,
// pictures, edits and the alarm-zone combo boxes.
#include "widgets/SFQTListCtrlInternal.h"

// ------------------------------------------------------ operate buttons

CSFButton* CSFQTListCtrl::MakeButton(CellRecord& record, CSFQTView* view, const char16_t* caption, int id,
                                     ImageButtonStyle* skin, const char16_t* tip, int width, int height, int y,
                                     bool fixedSize)
{
    CSFButton* button = CreateSFButton(nullptr);
    if (button == nullptr)
        return nullptr;
    QWidget* w = dynamic_cast<QWidget*>(button);
    if (fixedSize) {
        w->setMinimumSize(width, height);
        w->setMaximumSize(width, height);
    }
    button->Create(caption, kStyleVisibleTabStop, RectLTRB(0, 0, width, height), view, static_cast<unsigned int>(id));
    button->MoveWindow(0, y, width, height);
    if (skin != nullptr)
        button->SetSkin(skin);
    button->SetToolTipText(tip);
    CellWidget cell;
    cell.widget = w;
    cell.facade = button;
    cell.kind = kOperateBtn;
    cell.id = id;
    record.widgets.push_back(cell);
    view->SetNextTop(y);
    view->AddButton(w);
    connect(qobject_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, &CSFQTListCtrl::OnClicked);
    return button;
}

CSFProgressCtrl* CSFQTListCtrl::MakeProgress(CellRecord& record, CSFQTView* view, const RECT& rect,
                                             unsigned int id)
{
    CSFProgressCtrl* bar = CreateSFProgressCtrl(this);
    if (bar == nullptr)
        return nullptr;
    const std::u16string text = SFStringFromQString(m_strUpProcessText);
    bar->Create(WS_VISIBLE, rect, view, id, text.c_str());
    ImageProgressCtrlStyle skin;
    skin.progressBackImage = u"upgrade";
    bar->SetSkin(&skin);
    bar->SetPos(0);
    bar->ModifyStyleEx(kStyleExStaticEdge, 0, kStyleFrameChanged);
    CellWidget cell;
    cell.widget = dynamic_cast<QWidget*>(bar);
    cell.facade = bar;
    cell.kind = kProgress;
    cell.id = static_cast<int>(id);
    record.widgets.push_back(cell);
    return bar;
}

void CSFQTListCtrl::AddOperateBtn(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin, int width,
                                  int height)
{
    const int y = (m_nRowHeight - height) / 2;
    CSFQTView* view = NewContainer(false);
    CellRecord record;
    if (text != nullptr) {
        if (CSFButton* b = MakeButton(record, view, text, id, &skin, text, width, height, y, false))
            b->SetTextColor(kTextWhite);
    }
    if (col == 7) {
        if (CSFProgressCtrl* bar = MakeProgress(record, view, RectLTRB(0, y, 60, y + 10), 1113)) {
            view->SetNextTop((m_nRowHeight - 10) / 2);
            view->AddProgress(dynamic_cast<QWidget*>(bar));
        }
    }
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::AddThreeOperateBtn(int row, int col, const char16_t* text1, int id1, ImageButtonStyle& skin1,
                                       const char16_t* text2, int id2, ImageButtonStyle& skin2, const char16_t* text3,
                                       int id3, ImageButtonStyle& skin3, int width, int height)
{
    if (!CellInRange(row, col))
        return;
    const int y = (m_nRowHeight - height) / 2;
    const char16_t* texts[3] = {text1, text2, text3};
    const int ids[3] = {id1, id2, id3};
    ImageButtonStyle* skins[3] = {&skin1, &skin2, &skin3};
    // Every row with the same buttons shares one look; the last one is
    // recognised by its arguments without building its name.
    ButtonArgs& last = m_lastButtonArgs;
    bool same = m_lastButtonLook && last.width == width && last.height == height && last.rowHeight == m_nRowHeight;
    for (int i = 0; same && i < 3; ++i) {
        const ImageButtonStyle& a = *skins[i];
        const ImageButtonStyle& b = last.skins[i];
        same = last.has[i] == (texts[i] != nullptr) && (texts[i] == nullptr || SameName(last.texts[i], texts[i])) &&
               last.ids[i] == ids[i] && SameName(a.normalImage, b.normalImage) &&
               SameName(a.hoverImage, b.hoverImage) && SameName(a.pressedImage, b.pressedImage) &&
               SameName(a.disabledImage, b.disabledImage);
    }
    if (!same) {
        QString key = QStringLiteral("%1,%2,%3").arg(width).arg(height).arg(y);
        for (int i = 0; i < 3; ++i) {
            if (texts[i] == nullptr)
                continue;
            key += QStringLiteral("|%1|").arg(ids[i]) + QStringFromSF(texts[i]);
            for (const std::u16string* name : {&skins[i]->normalImage, &skins[i]->hoverImage, &skins[i]->pressedImage,
                                               &skins[i]->disabledImage})
                key += QChar(u'|') + QString::fromStdU16String(*name);
        }
        std::shared_ptr<const ButtonLook>& look = m_buttonLooks[key];
        if (!look) {
            auto made = std::make_shared<ButtonLook>();
            const QSize size(width, height);
            int x = 2; // the first button sits at 2, the others 9 pixels after the one before
            for (int i = 0; i < 3; ++i) {
                if (texts[i] == nullptr)
                    continue;
                ButtonLook::Button b;
                b.id = ids[i];
                b.rect = QRect(x, y, width, height);
                b.tip = QStringFromSF(texts[i]);
                b.normal = Picture(skins[i]->normalImage, size);
                b.hover = Picture(skins[i]->hoverImage, size);
                b.pressed = Picture(skins[i]->pressedImage, size);
                b.disabled = Picture(skins[i]->disabledImage, size);
                made->buttons.push_back(b);
                x += width - 1 + 10;
            }
            look = made;
        }
        last.width = width;
        last.height = height;
        last.rowHeight = m_nRowHeight;
        for (int i = 0; i < 3; ++i) {
            last.has[i] = texts[i] != nullptr;
            last.texts[i] = texts[i] != nullptr ? std::u16string(texts[i]) : std::u16string();
            last.ids[i] = ids[i];
            last.skins[i] = *skins[i];
        }
        m_lastButtonLook = look;
    }
    std::shared_ptr<const ButtonLook> look = m_lastButtonLook;
    ForgetCell(row, col);
    if (cellWidget(row, col) != nullptr)
        setIndexWidget(model()->index(row, col), nullptr);
    Cell* cell = MakeCell(row, col);
    NotePaintColumn(col);
    cell->W().check = nullptr;
    cell->W().checked = cell->W().checkDisabled = false;
    cell->W().buttons = look;
    cell->W().hidden = cell->W().disabled = 0;
    RepaintCell(row, col);
}

void CSFQTListCtrl::AddOneOperateBtn(int row, int col, int id, const char16_t* tip, ImageButtonStyle& skin, int width,
                                     int height, int x)
{
    if (!RowInRange(row))
        return;
    const int y = (m_nRowHeight - height) / 2;
    CSFQTView* view = NewContainer(true);
    if (QTableWidgetItem* it = ItemAt(row, col)) {
        const int w = std::max(QFontMetrics(view->font()).horizontalAdvance(it->text()),
                               QFontMetrics(font()).horizontalAdvance(it->text()));
        if (w > x)
            x = w + 5;
    }
    CellRecord record;
    if (tip != nullptr) {
        view->SetFixedButtonLeft(x);
        MakeButton(record, view, u"", id, &skin, tip, width, height, y, true);
    }
    Install(row, col, view, std::move(record));
    if (QTableWidgetItem* it = ItemAt(row, col))
        SetCellNumber(it, 1);
    update();
}

void CSFQTListCtrl::AddOneOperateBtnEx(int row, int col, int id1, const char16_t* tip1, ImageButtonStyle& skin1,
                                       int width, int height, int x, int id2, const char16_t* tip2,
                                       ImageButtonStyle& skin2)
{
    qDebug("AddOneOperateBtnEx...row:%d, col:%d", row, col);
    MakeOneOperateBtnEx(row, col, id1, tip1, skin1, width, height, x, id2, tip2, skin2);
    if (QTableWidgetItem* it = ItemAt(row, col))
        it->setBackground(QBrush(row % 2 == 0 ? m_clrEvenRow : m_clrOddRow));
    update();
}

void CSFQTListCtrl::MakeOneOperateBtnEx(int row, int col, int id1, const char16_t* tip1, ImageButtonStyle& skin1,
                                        int width, int height, int x, int id2, const char16_t* tip2,
                                        ImageButtonStyle& skin2)
{
    const int y = (m_nRowHeight - height) / 2;
    CSFQTView* view = NewContainer(true);
    CellRecord record;
    if (tip1 != nullptr) {
        view->SetFixedButtonLeft(x);
        MakeButton(record, view, u"", id1, &skin1, tip1, width, height, y, true);
    }
    if (tip2 != nullptr) {
        view->SetFixedButtonLeft(x + width + 5);
        MakeButton(record, view, u"", id2, &skin2, tip2, width, height, y, true);
    }
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::AddOperateBtnEx(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin, int width,
                                    int height, ImageButtonStyle& skin2, const char16_t* tip2, int x2)
{
    MakeOperateBtnEx(row, col, text, id, skin, width, height, skin2, tip2, x2);
    if (QTableWidgetItem* it = ItemAt(row, col))
        it->setBackground(QBrush(row % 2 == 0 ? m_clrEvenRow : m_clrOddRow));
}

void CSFQTListCtrl::MakeOperateBtnEx(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin, int width,
                                     int height, ImageButtonStyle& skin2, const char16_t* tip2, int x2)
{
    const int y = (m_nRowHeight - height - 5) / 2;
    CSFQTView* view = NewContainer(true);
    CellRecord record;
    if (text != nullptr) {
        if (CSFButton* b = MakeButton(record, view, text, id, &skin, text, width, height, y, false))
            b->SetTextColor(kTextWhite);
    }
    if (col == 8 || col == 7) {
        const unsigned int barId = col == 8 ? 1113u : 1186u;
        if (CSFProgressCtrl* bar = MakeProgress(record, view, RectLTRB(0, 0, width, 5), barId)) {
            bar->SetTextVisible(0);
            view->SetNextTop(y + height);
            view->AddProgress(dynamic_cast<QWidget*>(bar));
        }
        if (col == 8) {
            view->SetFixedButtonLeft(x2);
            MakeButton(record, view, u"", kExResultId, &skin2, tip2, 16, 16, y + 4, true);
            view->SetFixedButtonLeft(0);
        }
    }
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::SetItemWidget(int row, int col, const char16_t* tip1, const char16_t* tip2, const char16_t* tip3,
                                  ImageButtonStyle& skin1, ImageButtonStyle& skin2, ImageButtonStyle& skin3)
{
    const int y = (m_nRowHeight - 24) / 2;
    CSFQTView* view = NewContainer(false);
    CellRecord record;
    const char16_t* tips[3] = {tip1, tip2, tip3};
    const int ids[3] = {2137, 2134, 2135};
    ImageButtonStyle* skins[3] = {&skin1, &skin2, &skin3};
    for (int i = 0; i < 3; ++i) {
        if (tips[i] != nullptr)
            MakeButton(record, view, u"", ids[i], skins[i], tips[i], 24, 24, y, true);
    }
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::SetItemWidgetEx(int row, int col, const char16_t* caption1, const char16_t* caption2,
                                    const char16_t* caption3, const char16_t* tip1, const char16_t* tip2,
                                    const char16_t* tip3, ImageButtonStyle&)
{
    const int y = (m_nRowHeight - 17) / 2;
    CSFQTView* view = NewContainer(false);
    CellRecord record;
    const char16_t* captions[3] = {caption1, caption2, caption3};
    const char16_t* tips[3] = {tip1, tip2, tip3};
    const int ids[3] = {2137, 2134, 2135};
    bool first = true;
    for (int i = 0; i < 3; ++i) {
        if (tips[i] == nullptr)
            continue;
        if (first)
            view->SetFixedButtonLeft(-5);
        CSFButton* b = MakeButton(record, view, captions[i] != nullptr ? captions[i] : u"", ids[i], nullptr, tips[i],
                                  45, 17, y, true);
        if (first)
            view->SetFixedButtonLeft(0);
        first = false;
        if (b != nullptr) {
            b->SetTextStyle(9, 0);
            b->SetTextColor(kTextLinkBlue);
        }
    }
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::SetSingleItem(int row, int col, const char16_t* tip, ImageButtonStyle& skin, int id)
{
    CSFQTView* view = NewContainer(false);
    CellRecord record;
    if (tip != nullptr)
        MakeButton(record, view, u"", id, &skin, tip, 24, 24, (m_nRowHeight - 24) / 2, true);
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::AddOperateCtrl(int row, int col, int x, int y, CSFButton* button)
{
    auto* qtButton = dynamic_cast<CSFQTButton*>(button);
    if (qtButton == nullptr)
        return;
    QWidget* w = qtButton;
    const int id = qtButton->GetCtrlID();
    CellRecord* record = RecordAt(row, col);
    CSFQTView* view = record != nullptr ? dynamic_cast<CSFQTView*>(cellWidget(row, col)) : nullptr;
    if (record != nullptr) {
        auto& ws = record->widgets;
        ws.erase(std::remove_if(ws.begin(), ws.end(),
                                [&](const CellWidget& c) { return c.kind == kOperateCtrl && c.id == id; }),
                 ws.end());
    }
    CellRecord fresh;
    if (view == nullptr)
        view = NewContainer(true);
    w->setParent(view);
    w->show();
    view->SetNextTop(y);
    view->SetFixedButtonLeft(x);
    view->AddButton(w);
    connect(qobject_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, &CSFQTListCtrl::OnWidgetBtnClicked,
            Qt::UniqueConnection);
    CellWidget cell;
    cell.widget = w;
    cell.facade = button;
    cell.kind = kOperateCtrl;
    cell.id = id;
    if (record != nullptr) {
        record->widgets.push_back(cell);
    } else {
        fresh.widgets.push_back(cell);
        Install(row, col, view, std::move(fresh));
    }
}

void CSFQTListCtrl::DeleteOneOperateBtn(int row, int col, unsigned int id)
{
    bool painted = false;
    ForEachButtonCell(row, [&](Cell& cell, int c) {
        if (cell.ButtonIndex(static_cast<int>(id)) < 0)
            return true;
        // The cell's whole row of buttons goes, as a container would.
        if (cell.X().deferred) {
            if (WantsWidgets(cell) && m_nDeferredWaiting > 0)
                --m_nDeferredWaiting;
            cell.W().deferred.reset();
            cell.W().progress.reset();
        }
        cell.W().buttons.reset();
        cell.W().hidden = cell.W().disabled = 0;
        RepaintCell(row, c);
        painted = true;
        return false;
    });
    if (painted)
        return;
    Found f = FirstInRow(row, kOperateBtn, static_cast<int>(id), true);
    if (!f)
        return;
    if (f.record->lazy)
        if (Cell* cell = CellAt(row, col)) {
            cell->W().deferred.reset();
            cell->W().progress.reset();
        }
    auto& ws = f.record->widgets;
    ws.erase(std::remove_if(ws.begin(), ws.end(), [&](const CellWidget& c) { return &c == f.widget; }), ws.end());
    if (QWidget* w = cellWidget(row, col)) {
        // The whole container goes, with every widget in it.
        ForgetRecord(w);
        setIndexWidget(model()->index(row, col), nullptr);
    }
}

void CSFQTListCtrl::SetOpeBtnText(int row, int id, const char16_t* text)
{
    const bool kept = EditDeferredEx(row, id, [&](DeferredOperate& plan, bool own) {
        if (own)
            plan.text = text != nullptr ? text : u"";
    });
    if (kept)
        return;
    const QString caption = QStringFromSF(text);
    const bool painted = EditPaintedButton(row, id, [&](ButtonLook::Button& b) {
        b.caption = caption;
        b.tip = caption;
    });
    if (painted)
        return;
    Found f = FirstInRow(row, kOperateBtn, id, true);
    if (!f)
        return;
    auto* button = static_cast<CSFButton*>(f.widget->facade);
    button->SetWindowTextW(text);
    button->SetToolTipText(text);
}

void CSFQTListCtrl::SetItemExpand(int row, int, unsigned int id, ImageButtonStyle& skin, const char16_t* tip)
{
    if (static_cast<int>(id) == kExResultId) {
        const bool kept = EditDeferredEx(row, kExResultId, [&](DeferredOperate& plan, bool) {
            for (auto [to, from] : {std::pair{&plan.skin2.normalImage, &skin.normalImage},
                                    {&plan.skin2.hoverImage, &skin.hoverImage},
                                    {&plan.skin2.pressedImage, &skin.pressedImage},
                                    {&plan.skin2.disabledImage, &skin.disabledImage}})
                if (!from->empty())
                    *to = *from;
            plan.tip2 = tip != nullptr ? tip : u"";
        });
        if (kept)
            return;
    }
    const bool painted = EditPaintedButton(row, static_cast<int>(id), [&](ButtonLook::Button& b) {
        const QSize size = b.rect.size();
        if (!skin.normalImage.empty())
            b.normal = Picture(skin.normalImage, size);
        if (!skin.hoverImage.empty())
            b.hover = Picture(skin.hoverImage, size);
        if (!skin.pressedImage.empty())
            b.pressed = Picture(skin.pressedImage, size);
        if (!skin.disabledImage.empty())
            b.disabled = Picture(skin.disabledImage, size);
        b.tip = QStringFromSF(tip);
    });
    if (painted)
        return;
    Found f = FirstInRow(row, kOperateBtn, static_cast<int>(id), true);
    if (!f)
        return;
    auto* button = static_cast<CSFButton*>(f.widget->facade);
    button->SetSkin(&skin);
    button->SetToolTipText(tip);
}

void CSFQTListCtrl::EnableOperateWidgets(int row, bool enable, ScrollKeeper* keep, const int* id)
{
    ForEachButtonCell(row, [&](Cell& cell, int c) {
        const uint16_t before = cell.X().disabled;
        for (size_t i = 0; i < cell.X().buttons->buttons.size(); ++i) {
            if (id != nullptr && cell.X().buttons->buttons[i].id != *id)
                continue;
            if (enable)
                cell.W().disabled &= static_cast<uint16_t>(~(1u << i));
            else
                cell.W().disabled |= static_cast<uint16_t>(1u << i);
        }
        if (cell.X().disabled != before)
            RepaintCell(row, c);
        return true;
    });
    ForEachInRow(row, kOperateBtn, [&](CellRecord&, CellWidget& w) {
        if (!id || w.id == *id) {
            static_cast<CSFButton*>(w.facade)->EnableWindow(enable ? 1 : 0);
            if (keep)
                keep->Restore();
        }
        return true;
    });
    ForEachInRow(row, kOperateCtrl, [&](CellRecord&, CellWidget& w) {
        if (!id || w.id == *id) {
            w.widget->setEnabled(enable);
            if (keep)
                keep->Restore();
        }
        return true;
    });
}

void CSFQTListCtrl::SetBtnEnable(int row, int id, bool enable)
{
    ScrollKeeper keep(this);
    EnableOperateWidgets(row, enable, &keep, &id);
}

void CSFQTListCtrl::SetBtnEnable(int row, bool enable)
{
    if (!RowInRange(row))
        return;
    ScrollKeeper keep(this);
    EnableOperateWidgets(row, enable, &keep, nullptr);
}

void CSFQTListCtrl::SetRowEnable(int row, bool enable)
{
    EnableOperateWidgets(row, enable, nullptr, nullptr);
    if (!RowInRange(row))
        return;
    SetRowBrush(row, Qt::ForegroundRole, QBrush(ColorFromCOLORREF(enable ? kTextBlack : kTextGrey7F)), false, nullptr);
}

CSFQTListCtrl::CellWidget* CSFQTListCtrl::OperateCtrlAt(int row, int col, int id) const
{
    CellRecord* record = RecordAt(row, col);
    if (record == nullptr)
        return nullptr;
    for (CellWidget& w : record->widgets) {
        if (w.kind == kOperateCtrl && w.id == id && Live(w))
            return &w;
    }
    return nullptr;
}

void CSFQTListCtrl::SetBtnCtrlSkin(int row, int col, int id, ImageButtonStyle& skin)
{
    if (!RowInRange(row))
        return;
    if (CellWidget* w = OperateCtrlAt(row, col, id))
        static_cast<CSFButton*>(w->facade)->SetSkin(&skin);
}

void CSFQTListCtrl::ShowOperateCtrl(int row, int col, int id, int show)
{
    if (!RowInRange(row))
        return;
    if (CellWidget* w = OperateCtrlAt(row, col, id))
        w->widget->setVisible(show == 1);
}

void CSFQTListCtrl::EnableOperateCtrl(int row, int col, int id, int enable)
{
    if (CellWidget* w = OperateCtrlAt(row, col, id))
        w->widget->setEnabled(enable == 1);
}

void CSFQTListCtrl::SetItemShow(int row, int col, unsigned int id, bool show)
{
    if (!RowInRange(row))
        return;
    bool painted = false;
    ForEachButtonCell(row, [&](Cell& cell, int c) {
        const int i = cell.ButtonIndex(static_cast<int>(id));
        if (i < 0)
            return true;
        const uint16_t bit = static_cast<uint16_t>(1u << i);
        const uint16_t hidden = show ? static_cast<uint16_t>(cell.X().hidden & ~bit) : static_cast<uint16_t>(cell.X().hidden | bit);
        if (hidden != cell.X().hidden) {
            cell.W().hidden = hidden;
            RepaintCell(row, c);
        }
        painted = true;
        return false;
    });
    if (painted || SetDeferredProgress(row, id, &show, nullptr, nullptr))
        return;
    ScrollKeeper keep(this);
    if (Found f = FirstInRow(row, kOperateBtn, static_cast<int>(id), true)) {
        static_cast<CSFButton*>(f.widget->facade)->ShowWindow(show ? 1 : 0);
        return;
    }
    Found progress = FirstInRow(row, kProgress, static_cast<int>(id), true);
    if (progress) {
        static_cast<CSFProgressCtrl*>(progress.widget->facade)->ShowWindow(show ? 1 : 0);
        return;
    }
    if (CellWidget* w = OperateCtrlAt(row, col, static_cast<int>(id)))
        w->widget->setVisible(show);
}

void CSFQTListCtrl::SetProgress(int row, int pos, unsigned int id)
{
    if (SetDeferredProgress(row, id, nullptr, &pos, nullptr))
        return;
    Found f = FirstInRow(row, kProgress, static_cast<int>(id), true);
    if (f)
        static_cast<CSFProgressCtrl*>(f.widget->facade)->SetPos(pos);
}

void CSFQTListCtrl::SetUpProcessText(const char16_t* text)
{
    m_strUpProcessText = QStringFromSF(text);
}

void CSFQTListCtrl::SetItemPicture(int row, int col, const char16_t* image)
{
    if (image == nullptr || *image == 0) {
        // No picture: the cell is emptied without a widget (a batch clears
        // thousands of rows' results this way).
        if (!CellInRange(row, col))
            return;
        ForgetCell(row, col);
        if (QWidget* old = cellWidget(row, col)) {
            old->hide();
            setIndexWidget(model()->index(row, col), nullptr);
        }
        ClearPainted(row, col);
        if (QTableWidgetItem* it = ItemAt(row, col))
            SetCellNumber(it, 1);
        return;
    }
    const int y = (m_nRowHeight - 16) / 2;
    CSFQTView* view = NewContainer(true);
    CellRecord record;
    if (image != nullptr) {
        if (CSFPictureCtrl* picture = CreateSFPictureCtrl(nullptr)) {
            picture->Create(u"", kStyleVisibleTabStop, RectLTRB(0, 0, 16, 16), view, 0);
            picture->MoveWindow(100, y, 16, 16);
            picture->SetImage(image, false);
            CellWidget cell;
            cell.widget = dynamic_cast<QWidget*>(picture);
            cell.facade = picture;
            cell.kind = kPicture;
            record.widgets.push_back(cell);
        }
    }
    Install(row, col, view, std::move(record));
    if (QTableWidgetItem* it = ItemAt(row, col))
        SetCellNumber(it, 1);
}

void CSFQTListCtrl::MakeEdit(int row, int col, int width, int height, bool limited)
{
    CSFQTView* view = NewContainer(false);
    CSFEditCtrl* edit = CreateSFEditCtrl(this, 1);
    CellRecord record;
    if (edit != nullptr) {
        QWidget* w = dynamic_cast<QWidget*>(edit);
        if (limited) {
            w->setMinimumSize(180, 24);
            w->setMaximumSize(180, 24);
            edit->SetMaxLength(11);
        }
        edit->Create(WS_VISIBLE, RectLTRB(0, 0, width, height), view, 0x40000000u + static_cast<unsigned int>(row), false,
                     0);
        if (limited) {
            edit->SetWindowTextW(u"0");
            edit->SetNumType(1);
        }
        CellWidget cell;
        cell.widget = w;
        cell.facade = edit;
        cell.kind = kEdit;
        record.widgets.push_back(cell);
        view->SetNextTop((m_nRowHeight - (limited ? 26 : height)) / 2);
        view->AddEdit(w);
    }
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::SetItemEditCtrl(int row, int col, int)
{
    MakeEdit(row, col, 180, 24, true);
}

void CSFQTListCtrl::SetItemEditEx(int row, int col, int width, int height)
{
    MakeEdit(row, col, width, height, false);
}

void CSFQTListCtrl::SetItemEditBgTip(int row, int col, const char16_t* text)
{
    if (!CellInRange(row, col) || text == nullptr)
        return;
    Found f = FirstInRow(row, kEdit, 0, false);
    if (f)
        static_cast<CSFEditCtrl*>(f.widget->facade)->SetBgTip(text);
}

// ------------------------------------------------------------ combo cells

void CSFQTListCtrl::MakeCombo(int row, int col, int kind, int idBase, ImageComboBoxStyle& skin,
                              const QStringList& items)
{
    const int y = (m_nRowHeight - 22) / 2;
    CSFQTView* view = NewContainer(false);
    CSFComboBox* box = CreateSFComboBox(this);
    if (box == nullptr) {
        delete view;
        return;
    }
    QWidget* w = dynamic_cast<QWidget*>(box);
    // Wide enough for its longest text and the arrow, so that no choice is cut.
    w->ensurePolished();
    int longest = 0;
    for (const QString& text : items)
        longest = std::max(longest, w->fontMetrics().horizontalAdvance(text));
    const int fit = longest + 40;
    w->setMinimumSize(std::max(80, fit), 26);
    w->setMaximumSize(std::max(135, fit), 26);
    CellRecord record;
    if (kind >= 0 && kind <= 4) {
        const unsigned int id = static_cast<unsigned int>(idBase) + kComboOffset[kind];
        box->Create(kStyleChildVisibleTabStop, RectLTRB(0, 0, 80, 22), view, id);
        box->SetSkin(&skin);
        for (const QString& text : items) {
            const std::u16string t = SFStringFromQString(text);
            box->AddString(t.c_str());
        }
        if (kind == 1) {
            if (auto* combo = qobject_cast<QComboBox*>(w))
                combo->setCurrentIndex(1);
        }
        if (kind >= 3)
            box->EnableWindow(0);
        CellWidget cell;
        cell.widget = w;
        cell.facade = box;
        cell.kind = kCombo;
        cell.id = static_cast<int>(id);
        cell.sub = kind;
        record.widgets.push_back(cell);
    }
    view->SetNextTop(y);
    view->AddCombo(w);
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::SetItemComboBox(int row, int col, int kind, int idBase, ImageComboBoxStyle& skin,
                                    const char16_t*, const char16_t*, std::u16string* items, bool flag)
{
    static const int kTake[5] = {8, 2, 4, 6, 6};
    QStringList texts;
    if (items != nullptr && kind >= 0 && kind <= 4) {
        int take = kTake[kind];
        if (kind == 2 && !flag)
            take = 5;
        for (int i = 0; i < take; ++i)
            texts.append(QStringFromSF(items[i].c_str()));
    }
    MakeCombo(row, col, kind, idBase, skin, texts);
}

void CSFQTListCtrl::SetItemComboBoxEx(int row, int col, int kind, int idBase, ImageComboBoxStyle& skin,
                                      const char16_t*, const char16_t*, std::vector<std::u16string>& items, bool flag)
{
    QStringList texts;
    for (const std::u16string& s : items)
        texts.append(QStringFromSF(s.c_str()));
    if (kind == 2 && flag && !texts.isEmpty())
        texts.removeLast();
    MakeCombo(row, col, (kind >= 0 && kind <= 2) ? kind : -1, idBase, skin, texts);
}

void CSFQTListCtrl::SelectChanged(int id, int index, void* comboBox)
{
    ScrollKeeper keep(this);
    const int kind = ComboKindOf(static_cast<unsigned int>(id));
    if (kind >= 0) {
        // A box not (yet) in the table leaves the row of the last change.
        Found f = FindSender(static_cast<QObject*>(comboBox), kCombo);
        if (f && f.widget->sub == kind)
            m_nCurComboRow = RowOf(*f.record);
        switch (kind) {
        case 0:
            OnTypeChanged(index);
            break;
        case 2:
            OnStatusChanged(index);
            break;
        case 3:
            OnEnDelayChanged(index);
            break;
        case 4:
            OnExDelayChanged(index);
            break;
        default:
            break;
        }
    }
    keep.Restore();
    if (m_pEventSink != nullptr)
        m_pEventSink->SelectChanged(id, index, comboBox);
}

void CSFQTListCtrl::ResetCombo(int row, int comboKind)
{
    if (CSFComboBox* box = ComboAt(row, comboKind)) {
        box->EnableWindow(0);
        box->SetCurSel(0);
    }
}

void CSFQTListCtrl::OnTypeChanged(int)
{
    const int r = m_nCurComboRow;
    CSFComboBox* type = ComboAt(r, 0);
    CSFComboBox* mode = ComboAt(r, 2);
    if (type == nullptr) {
        if (mode != nullptr)
            mode->EnableWindow(1);
        return;
    }
    const int t = type->GetCurSel();
    if (t == 7) {
        ResetCombo(r, 2);
        ResetCombo(r, 3);
        ResetCombo(r, 4);
    } else if (t == 3) {
        ResetCombo(r, 2);
        if (mode != nullptr) {
            ResetCombo(r, 3);
            ResetCombo(r, 4);
        }
    } else if (mode != nullptr) {
        mode->EnableWindow(1);
    }
}

void CSFQTListCtrl::OnStatusChanged(int)
{
    const int r = m_nCurComboRow;
    CSFComboBox* mode = ComboAt(r, 2);
    const int m = mode != nullptr ? mode->GetCurSel() : -1;
    if (m == 1) {
        CSFComboBox* type = ComboAt(r, 0);
        if (type != nullptr && type->GetCurSel() == 3) {
            mode->SetCurSel(0);
            return;
        }
        for (int k = 3; k <= 4; ++k) {
            if (CSFComboBox* delay = ComboAt(r, k)) {
                delay->SetCurSel(2);
                delay->EnableWindow(1);
            }
        }
        return;
    }
    ResetCombo(r, 3);
    ResetCombo(r, 4);
}

void CSFQTListCtrl::DelayChanged(int delayKind)
{
    // A delay set to none turns the zone back to an instant alarm.
    ScrollKeeper keep(this, true);
    const int r = m_nCurComboRow;
    CSFComboBox* delay = ComboAt(r, delayKind);
    if (delay == nullptr || delay->GetCurSel() == 0) {
        if (CSFComboBox* mode = ComboAt(r, 2))
            mode->SetCurSel(0);
        ResetCombo(r, 3);
        ResetCombo(r, 4);
    }
}

void CSFQTListCtrl::OnEnDelayChanged(int)
{
    DelayChanged(3);
}

void CSFQTListCtrl::OnExDelayChanged(int)
{
    DelayChanged(4);
}

void CSFQTListCtrl::GetAlarmInfo()
{
    int values[5][kAlarmZones] = {};
    for (int k = 0; k < 5; ++k) {
        const auto boxes = CombosInRowOrder(k);
        // The zone table has eight rows; more boxes than that are not reported.
        const int n = std::min(static_cast<int>(boxes.size()), kAlarmZones);
        for (int i = 0; i < n; ++i)
            values[k][i] = static_cast<CSFComboBox*>(boxes[static_cast<size_t>(i)].second->facade)->GetCurSel();
    }
    if (m_pEventSink != nullptr)
        m_pEventSink->SetAlarmInfo(values[0], values[1], values[2], values[3], values[4]);
}

void CSFQTListCtrl::SetAlarmInfomation(int* types, int* contacts, int* modes, int* entryDelays, int* exitDelays)
{
    int* arrays[5] = {types, contacts, modes, entryDelays, exitDelays};
    for (int k = 0; k < 5; ++k) {
        if (arrays[k] == nullptr)
            continue;
        const auto boxes = CombosInRowOrder(k);
        // The caller's arrays hold one entry per zone of the eight-zone table.
        const int n = std::min(static_cast<int>(boxes.size()), kAlarmZones);
        for (int i = 0; i < n; ++i) {
            auto* box = static_cast<CSFComboBox*>(boxes[static_cast<size_t>(i)].second->facade);
            box->SetCurSel(arrays[k][i]);
            if (k == 2 && types != nullptr)
                box->EnableWindow((types[i] == 7 || types[i] == 3) ? 0 : 1);
            if (k >= 3 && modes != nullptr)
                box->EnableWindow(modes[i] == 1 ? 1 : 0);
        }
    }
}

void CSFQTListCtrl::SetAlarmInfomationEx(int* types, int* contacts, int* modes)
{
    SetAlarmInfomation(types, contacts, modes, nullptr, nullptr);
}
