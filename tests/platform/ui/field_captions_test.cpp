// The caption a screen shows for a table's column, by which a refused value's message names it:
// the label whose focus control the box is, else the label before it, a check box by its own
// caption; only forms on screen count.
#include <gtest/gtest.h>

#include "platform/data/memory_dataset.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/field_captions.h"
#include "support/scripted_driver_helpers.h"
#include "test_forms.h"

namespace korva::test {
namespace {

TEST(FieldCaptions, AColumnIsNamedByTheCaptionOfTheBoxThatShowsIt) {
  data::MemoryDataSet cliente;
  cliente.AddField("RAZAO", data::ftString, 100);
  cliente.AddField("OBSERVACAO", data::ftString, 4000);
  cliente.AddField("ATIVO", data::ftString, 1);
  cliente.AddField("CODIGO", data::ftInteger);
  cliente.CreateDataSet();
  cliente.FieldByName("RAZAO").Origin = "korva_fin.cliente.RAZAO_SOCIAL";
  cliente.FieldByName("ATIVO").Origin = "korva_fin.cliente.ATIVO";
  data::DataSource fonte;
  fonte.SetDataSet(&cliente);

  auto form = CreateForm<TForm>();
  auto* painel = form->Add<TPanel>("Panel1");
  auto* codigo = form->Add<TLabel>("lblCodigo", painel);
  codigo->Caption = "Código";
  auto* nome = form->Add<TLabel>("lblNome", painel);
  nome->Caption = "Razão &Social:";
  auto* editCodigo = form->Add<TDBEdit>("DBEdit1", painel);
  editCodigo->SetDataSource(&fonte);
  editCodigo->SetDataField("CODIGO");
  auto* editNome = form->Add<TDBEdit>("DBEdit2", painel);
  editNome->SetDataSource(&fonte);
  editNome->SetDataField("RAZAO");
  nome->FocusControl = editNome;
  auto* observacoes = form->Add<TLabel>("lblObs", painel);
  observacoes->Caption = "Observações";
  auto* memo = form->Add<TDBMemo>("DBMemo1", painel);
  memo->SetDataSource(&fonte);
  memo->SetDataField("OBSERVACAO");
  auto* ativo = form->Add<TDBCheckBox>("DBCheckBox1", painel);
  ativo->Caption = "&Ativo";
  ativo->SetDataSource(&fonte);
  ativo->SetDataField("ATIVO");

  // Not on screen: no caption.
  EXPECT_EQ(CaptionOfColumn("KORVA_FIN.CLIENTE", "RAZAO_SOCIAL"), "");
  form->Show();
  const struct {
    const char* tabela;
    const char* coluna;
    const char* caption;
  } casos[] = {
      {"KORVA_FIN.CLIENTE", "RAZAO_SOCIAL", "Razão Social"},  // its label, by its focus control
      {"korva_fin.cliente", "OBSERVACAO", "Observações"},      // the label before it; a field of its name
      {"KORVA_FIN.CLIENTE", "ATIVO", "Ativo"},                 // a check box's own caption
      {"KORVA_FIN.CLIENTE", "CODIGO", "Código"},               // the label before it that names no other box
      {"KORVA_MAT.FORNECEDOR", "RAZAO_SOCIAL", ""},            // another table's column
      {"KORVA_FIN.CLIENTE", "CIDADE", ""},                     // a column no box shows
  };
  for (const auto& caso : casos) EXPECT_EQ(CaptionOfColumn(caso.tabela, caso.coluna), caso.caption) << caso.coluna;
  form->Hide();
  EXPECT_EQ(CaptionOfColumn("KORVA_FIN.CLIENTE", "RAZAO_SOCIAL"), "");
}

}  // namespace
}  // namespace korva::test
