// The sales-note item editor as the note detail opens it: the form and its opening, the CFOP
// with its search and its checks against the states, the DIFAL tab, the weighing check on
// closing and the save through the detail.
#include <gtest/gtest.h>

#include "frame/search/pesquisa_global5.h"
#include "notes/itens/itens_faturamento_fixture.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

using notes::TF_NotasFiscaisFaturamentoItensDetalhe;
using ItensFaturamentoTest = ItensFaturamentoFixture;

TEST_F(ItensFaturamentoTest, AbreNoItemDoDetalheComOsImpostosDaSituacao) {
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    EXPECT_EQ(e.Caption, "Detalhes Item Saída - Faturamento");
    EXPECT_EQ(e.MainTable, &notes::F_NotasFiscaisDetalhe->Q_Item_Saida);
    EXPECT_EQ(e.MainTable->State(), data::dsEdit);
    EXPECT_FALSE(e.B_Novo->Visible);
    EXPECT_FALSE(e.Novo1->Enabled);
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabICMS);
    EXPECT_EQ(e.Width, 643);
    EXPECT_FALSE(e.Pn_TributacaoMonofasica->Visible);
    EXPECT_EQ(e.DBTextSituacaoICMS->Width, 399);
    // Product, quantities and prices are shown only.
    for (TControl* controle : std::initializer_list<TControl*>{e.DBEdit1, e.SpeedButton1, e.DBEdit2, e.DBEdit3,
                                                                e.DBEdit4, e.DBRadioGroup1, e.DBEditBaseICMS,
                                                                e.DBEditValorICMS, e.DBRadioGroupModalidadeICMS,
                                                                e.DBEditSituacaoIPI, e.DBEditValorPIS})
      EXPECT_FALSE(controle->Enabled) << controle->Name();
    EXPECT_TRUE(e.DBEditNCM->Enabled);
    EXPECT_EQ(e.DBEdit47->Text(), "000");
    EXPECT_EQ(e.DBTextSituacaoICMS->DisplayText(), "Tributada integralmente");
    // CST 000: taxed without reduction nor deferral nor substitution.
    EXPECT_TRUE(e.DBEdit21->Enabled);
    EXPECT_FALSE(e.DBEdit30->Enabled);
    EXPECT_FALSE(e.DBEditdiferido->Enabled);
    EXPECT_FALSE(e.DBEdit41->Enabled);
    EXPECT_FALSE(e.cbFormato->Enabled);
    EXPECT_TRUE(e.DBEdit32->Enabled);
    EXPECT_FALSE(e.edtNaturezaReceita->Enabled);
    EXPECT_EQ(e.LabelAliquotaICMS->Caption, "Aliq.");
    EXPECT_EQ(e.LabelBaseICMS->Caption, "Base Cálculo");
    // CFOP 5101 is inside the state: no DIFAL tab.
    EXPECT_FALSE(e.TabDIFAL->TabVisible);
    EXPECT_EQ(e.Old_BaseCalculoICMS, 300);
    // Nothing was changed by the opening.
    EXPECT_FALSE(RegistroAlterado(e.MainTable));
  });
}

TEST_F(ItensFaturamentoTest, OAbrirZeraOQueASituacaoNaoPermite) {
  // An exempt CST with a rate and a deferral left on the item: the opening clears them.
  Item("situacao_tributaria_icms = '040', aliquota_icms_nfe = 12, icms_diferido = 10, aliquota_reducao = 5");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    EXPECT_EQ(Valor(e, "ALIQUOTA_ICMS_NFE"), 0);
    EXPECT_EQ(Valor(e, "VALOR_ICMS_NFE"), 0);
    EXPECT_EQ(Valor(e, "ALIQUOTA_REDUCAO"), 0);
    EXPECT_EQ(Valor(e, "ICMS_DIFERIDO"), 0);
    EXPECT_EQ(Valor(e, "CODIGO_TIPO_TRIBUTACAO_ICMS"), 2);
    EXPECT_FALSE(e.DBEdit21->Enabled);
    EXPECT_TRUE(RegistroAlterado(e.MainTable));
  });
}

TEST_F(ItensFaturamentoTest, CFOPConferidoContraOsEstadosQuandoOModeloPede) {
  struct Caso {
    int validaCfop;
    const char* ufNota;
    const char* cfop;
    const char* erro;  // nullptr: accepted
  };
  const char* dentro = "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!";
  const char* exportacao = "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !";
  const char* fora = "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!";
  for (const Caso& c : std::vector<Caso>{
           {0, "SC", "6108", nullptr},
           {1, "SC", "6108", dentro},
           {1, "SC", "5102", nullptr},
           {1, "EX", "6108", exportacao},
           {1, "EX", "7101", nullptr},
           {1, "SP", "5102", fora},
           {1, "SP", "6108", nullptr},
           {0, "SC", "1101", "Natureza de Operação inexistente !"},  // an inbound nature
           {0, "SC", "5999", "Natureza de Operação inexistente !"},
       }) {
    SCOPED_TRACE(std::to_string(c.validaCfop) + " " + c.ufNota + " " + c.cfop);
    Execute("UPDATE korva_fis.modelo_documento_efd SET valida_cfop = " + std::to_string(c.validaCfop));
    NotaSet(std::string("uf = '") + c.ufNota + "'");
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      if (c.erro != nullptr) driver_.ExpectMessage(c.erro, mrOk);
      Digita(e, e.DBEdit5, c.cfop);
      // The DIFAL tab follows the typed CFOP, also after a refusal.
      EXPECT_EQ(e.TabDIFAL->TabVisible, c.cfop[0] == '6' || c.cfop[0] == '7');
      if (c.erro == nullptr) {
        EXPECT_NE(Texto(e, "NATUREZA_OPERACAO"), "Venda de produção");
        return;
      }
      EXPECT_EQ(e.ActiveControl(), e.DBEdit5) << "the focus goes back to the CFOP";
      EXPECT_EQ(Texto(e, "NATUREZA_OPERACAO"), "Venda de produção");
      // Leaving again repeats the refusal until the CFOP is corrected.
      driver_.ExpectMessage(c.erro, mrOk);
      e.SetActiveControl(e.DBEditNCM);
      EXPECT_EQ(e.ActiveControl(), e.DBEdit5);
      Digita(e, e.DBEdit5, "5101");
    });
  }
}

// The CFOP's rule runs only for a value other than the stored one: leaving the edit with the
// stored CFOP runs nothing, not even the DIFAL tab's rule.
TEST_F(ItensFaturamentoTest, CFOPIgualAoGravadoNaoRodaNada) {
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    e.TabDIFAL->TabVisible = true;
    Digita(e, e.DBEdit5, "5101");
    EXPECT_TRUE(e.TabDIFAL->TabVisible);
    Digita(e, e.DBEdit5, "6108");
    EXPECT_TRUE(e.TabDIFAL->TabVisible);
    EXPECT_EQ(Texto(e, "NATUREZA_OPERACAO"), "Venda a não contribuinte");
    // FE: the DIEF choice is off.
    EXPECT_FALSE(e.cbOperacaoDief->Enabled);
    Digita(e, e.DBEdit5, "5101");
    EXPECT_TRUE(e.TabDIFAL->TabVisible);
    EXPECT_FALSE(e.cbOperacaoDief->Enabled);
    EXPECT_EQ(Texto(e, "NATUREZA_OPERACAO"), "Venda a não contribuinte");
  });
}

TEST_F(ItensFaturamentoTest, PesquisaDoCFOPFiltraPeloEstadoEEscreveOCodigo) {
  Execute("UPDATE korva_fis.modelo_documento_efd SET valida_cfop = 1");
  NotaSet("uf = 'SP'");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    bool pesquisou = false;
    driver_.OnShowModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      pesquisou = true;
      // Another state: only natures outside the state.
      EXPECT_EQ(p.Query.RecordCount(), 1);
      EXPECT_EQ(p.Query.Fields(1).AsString(), "6108");
      p.B_OK->Click();
    });
    e.DBEdit5->SetFocus();
    e.PressKey(VK_F3);
    EXPECT_TRUE(pesquisou);
    EXPECT_EQ(Texto(e, "CODIGO_NATUREZA_OPERACAO"), "6108");
    EXPECT_EQ(Texto(e, "NATUREZA_OPERACAO"), "Venda a não contribuinte");
    EXPECT_TRUE(e.TabDIFAL->TabVisible);
  });
}

TEST_F(ItensFaturamentoTest, PesagensConferidasAoFecharNoMetodoC) {
  // Two lots of 10.5 and 9.5 kg.
  Execute("INSERT INTO korva_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso) "
          "VALUES (1, 1, 10.5)");
  Execute("INSERT INTO korva_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso) "
          "VALUES (2, 1, 9.5)");
  struct Caso {
    const char* metodo;
    const char* unidade;
    double quantidade;
    const char* erro;
  };
  for (const Caso& c : std::vector<Caso>{
           {"METODO_C", "P", 20, nullptr},
           {"METODO_C", "P", 20.0004, nullptr},  // both show 20,000
           {"METODO_C", "P", 20.001, "O total de pesagens ( 20,000 ), não confere com a quantidade do item ( 20,001 ) !"},
           {"METODO_C", "U", 2, nullptr},  // two lots, two units
           {"METODO_C", "U", 3, "O total de pesagens ( 2 ), não confere com a quantidade do item ( 3 ) !"},
           {"METODO_B", "P", 25, nullptr},  // other methods never compare
       }) {
    SCOPED_TRACE(std::string(c.metodo) + c.unidade + std::to_string(c.quantidade));
    Metodo(c.metodo);
    Item(std::string("tipo_unidade = '") + c.unidade + "', tipo_unidade_medida = '" + c.unidade + "', quantidade = " + std::to_string(c.quantidade));
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      if (c.erro != nullptr) driver_.ExpectMessage(c.erro, mrOk);
      e.B_Sair->Click();
      EXPECT_EQ(e.Visible, c.erro != nullptr);
      if (!e.Visible) return;
      EXPECT_EQ(e.MainTable->State(), data::dsEdit) << "the item goes back to edit";
      // Discarding the changes keeps the stored quantity: the editor stays open until the item
      // is corrected and saved.
      e.MainTable->FieldByName("QUANTIDADE").SetAsFloat(c.unidade[0] == 'U' ? 2 : 20);
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      driver_.ExpectMessage(c.erro, mrOk);
      e.B_Sair->Click();
      EXPECT_TRUE(e.Visible);
      e.MainTable->FieldByName("QUANTIDADE").SetAsFloat(c.unidade[0] == 'U' ? 2 : 20);
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrYes);
      e.B_Sair->Click();
      EXPECT_FALSE(e.Visible);
    });
  }
}

TEST_F(ItensFaturamentoTest, GravaPeloDetalheComAsRegrasDoItem) {
  Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (2, '0202.30.00')");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    Digita(e, e.DBEditNCM, "02023000");
    Digita(e, e.DBEdit21, "7");
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_NFE"), 21);
    e.B_Grava->Click();
    EXPECT_FALSE(e.Visible);
  });
  EXPECT_EQ(Gravado("ncm").AsString(), "02023000");
  EXPECT_DOUBLE_EQ(Gravado("aliquota_icms_nfe").AsDouble(), 7);
  EXPECT_DOUBLE_EQ(Gravado("valor_icms_nfe").AsDouble(), 21);
}

TEST_F(ItensFaturamentoTest, GravarComNCMDesconhecidoDeixaOEditorAberto) {
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    Digita(e, e.DBEditNCM, "99999999");
    driver_.ExpectMessage("NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!",
                          mrOk);
    e.B_Grava->Click();
    EXPECT_TRUE(e.Visible);
    EXPECT_EQ(e.MainTable->State(), data::dsEdit);
  });
  EXPECT_EQ(Gravado("ncm").AsString(), "02013000");
}

}  // namespace
}  // namespace korva::test
