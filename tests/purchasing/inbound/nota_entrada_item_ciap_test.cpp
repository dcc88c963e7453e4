// The CIAP credit of an inbound item's asset: an acquisition takes 48 parcels of equal value, a
// transfer the parcels still due with a proposal the user may change; parcels fall month by month
// from the entry date; clearing the box takes the credit and its parcels away at once; the parcel
// check refuses a sum off by a cent and accepts one off by less than half the fourth decimal.
#include <string>
#include <vector>

#include "nota_entrada_item_abas_fixture.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

class NotaEntradaItemCiapTest : public ItemAbasFixture {
 protected:
  void Operacao(const char* operacao) {
    Execute(std::string("UPDATE korva_mat.categoria_nota_entrada SET controle_patrimonial = 1, "
                        "operacao_controle_patrimonial = '") + operacao + "'");
  }
  std::string Parcelas() {
    return Scalar("SELECT COUNT(*) || ' ' || SUM(valor) || ' ' || MIN(valor) FROM korva_mat.item_entrada_bem_ciap "
                  "WHERE sequencial_item_entrada = 1")
        .AsString();
  }
  // The user types the unit credit.
  static void Credito(TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha, double valor) {
    item.DBValorCreditoEnter(item.DBValorCredito);
    linha.FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(valor);
    item.DBValorCreditoExit(item.DBValorCredito);
  }
};

TEST_F(NotaEntradaItemCiapTest, AquisicaoTem48ParcelasIguaisGeradasPeloServidor) {
  Operacao("A");
  Item(1);
  Execute("UPDATE korva_mat.item_entrada SET valor_unitario_item = 500, valor_mercadoria = 500, valor_total = 500");
  NoItem([](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    EXPECT_FALSE(item.bGerarParcelas->Visible);
    PaginaGeralBem(item);
    item.cbGerarCIAP->Click();
    EXPECT_EQ(linha.FieldByName("GERAR_CIAP_BEM").AsInteger(), 1);
    EXPECT_EQ(linha.FieldByName("NUMERO_PARCELA_CIAP_BEM").AsInteger(), 48);
    EXPECT_FALSE(item.cbNumeroParcela->Visible);
    EXPECT_TRUE(item.bGerarParcelas->Visible);
    Credito(item, linha, 100);
    EXPECT_DOUBLE_EQ(linha.FieldByName("VALOR_ORIGINAL_CIAP_BEM").AsFloat(), 100);
    item.bGerarParcelas->Click();
    // 100 / 48 to three decimals.
    EXPECT_DOUBLE_EQ(item.edtValorParcela->Value(), 2.083);
    EXPECT_EQ(item.Q_CiapBem.RecordCount(), 48);
    EXPECT_EQ(item.Q_CiapBem.State(), data::dsEdit);
    item.Q_CiapBem.Cancel();
    // The acquisition's parcel values are not typed.
    item.pcPatrimonio->SelectPage(item.tsCiap);
    EXPECT_FALSE(item.cxGridCiapVALOR->Editing);
    item.B_Grava->Click();
  });
  EXPECT_EQ(Parcelas(), "48 100 2,083");
  EXPECT_EQ(Scalar("SELECT gerar_ciap_bem || '/' || valor_base_ciap_bem || '/' || numero_parcela_ciap_bem "
                   "FROM korva_mat.item_entrada")
                .AsString(),
            "1/100/48");
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemCiapTest, TransferenciaPropoeOValorDaParcelaEAceitaOutroDigitado) {
  Operacao("T");
  Item(1);
  Execute("UPDATE korva_mat.item_entrada SET valor_unitario_item = 500, valor_mercadoria = 500, valor_total = 500");
  NoItem([](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    PaginaGeralBem(item);
    item.cbGerarCIAP->Click();
    EXPECT_TRUE(item.cbNumeroParcela->Visible);
    EXPECT_TRUE(linha.FieldByName("NUMERO_PARCELA_CIAP_BEM").IsNull());
    Credito(item, linha, 100);
    // A credit sets 48 parcels until the user chooses: 10 propose 10.000 each.
    EXPECT_EQ(item.cbNumeroParcela->ItemIndex(), 48);
    item.cbNumeroParcela->SelectIndex(10);
    EXPECT_EQ(linha.FieldByName("NUMERO_PARCELA_CIAP_BEM").AsInteger(), 10);
    EXPECT_DOUBLE_EQ(item.edtValorParcela->Value(), 10);
    // Fewer than 48: the original credit must be typed again.
    item.cbNumeroParcelaExit(item.cbNumeroParcela);
    EXPECT_TRUE(item.DBValorOriginalCiap->Enabled);
    EXPECT_DOUBLE_EQ(linha.FieldByName("VALOR_ORIGINAL_CIAP_BEM").AsFloat(), 0);
    linha.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(300);
    item.edtValorParcela->SetValue(9.5);
    item.bGerarParcelas->Click();
    item.Q_CiapBem.Cancel();
    item.pcPatrimonio->SelectPage(item.tsCiap);
    EXPECT_TRUE(item.cxGridCiapVALOR->Editing);
    item.B_Grava->Click();
  });
  // Nine parcels of 9.5, the last takes what is left.
  EXPECT_EQ(Parcelas(), "10 100 9,5");
  EXPECT_EQ(Scalar("SELECT valor FROM korva_mat.item_entrada_bem_ciap WHERE numero_parcela = 10").AsDouble(), 14.5);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemCiapTest, GerarParcelasPedeNumeroECreditoECreditoZeroLimpaONumero) {
  Operacao("T");
  Item(1);
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    PaginaGeralBem(item);
    item.cbGerarCIAP->Click();
    driver_.ExpectMessage("O número de parcelas do CIAP deve ser informado. Por favor verifique!", mrOk);
    EXPECT_THROW(item.bGerarParcelasClick(item.bGerarParcelas), EAbort);
    item.cbNumeroParcela->SelectIndex(5);
    driver_.ExpectMessage("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!", mrOk);
    EXPECT_THROW(item.bGerarParcelasClick(item.bGerarParcelas), EAbort);
    Credito(item, linha, 20);
    Credito(item, linha, 0);
    EXPECT_TRUE(linha.FieldByName("NUMERO_PARCELA_CIAP_BEM").IsNull());
    EXPECT_EQ(item.cbNumeroParcela->ItemIndex(), 0);
    linha.FieldByName("GERAR_CIAP_BEM").SetAsInteger(0);
    Sai(item);
  });
  EXPECT_EQ(Parcelas(), "0  ");
}

TEST_F(NotaEntradaItemCiapTest, DesmarcarACaixaZeraOCreditoEApagaAsParcelasNaHora) {
  Operacao("A");
  Item(1, ", gerar_ciap_bem, valor_base_ciap_bem, numero_parcela_ciap_bem, valor_original_ciap_bem",
       ", 1, 48, 48, 48");
  for (int p = 1; p <= 48; ++p)
    Execute("INSERT INTO korva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, "
            "numero_parcela, valor) VALUES (" + std::to_string(p) + ", 1, " + std::to_string(p) + ", 1)");
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    // The show sets the box up without clearing anything.
    EXPECT_EQ(Parcelas(), "48 48 1");
    EXPECT_TRUE(item.DBValorCredito->Visible);
    PaginaGeralBem(item);
    item.cbGerarCIAP->Click();
    for (const char* campo : {"VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "NUMERO_PARCELA_CIAP_BEM"})
      EXPECT_EQ(linha.FieldByName(campo).AsFloat(), 0) << campo;
    EXPECT_FALSE(item.DBValorCredito->Visible);
    EXPECT_FALSE(item.cxGridCiap->Enabled);
    Sai(item);
  });
  // Deleted and saved even though the item was left without saving.
  EXPECT_EQ(Parcelas(), "0  ");
  EXPECT_EQ(Scalar("SELECT gerar_ciap_bem || '/' || valor_base_ciap_bem FROM korva_mat.item_entrada").AsString(), "0/0");
}

TEST_F(NotaEntradaItemCiapTest, ParcelasCaemMesAMesDesdeAEntradaEASomaEConferidaA4Casas) {
  Operacao("T");
  Item(1, ", gerar_ciap_bem, valor_base_ciap_bem, numero_parcela_ciap_bem, valor_original_ciap_bem",
       ", 1, 30, 3, 60");
  for (int p = 1; p <= 3; ++p)
    Execute("INSERT INTO korva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, "
            "numero_parcela, valor) VALUES (" + std::to_string(p) + ", 1, " + std::to_string(p) + ", " +
            (p < 3 ? "10" : "10.00004") + ")");
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    struct Caso {
      double entrada;
      const char* meses;
    };
    // Entered on 15 March, or on 15 November: the parcels go on into January.
    data::Query& nota = form_->Q_Nota_Entrada;
    if (nota.State() == data::dsBrowse) nota.Edit();
    for (const Caso& c : std::vector<Caso>{{46096, "2026/03 2026/04 2026/05"}, {46341, "2026/11 2026/12 2027/01"}}) {
      nota.FieldByName("DATA_ENTRADA").SetAsFloat(c.entrada);
      item.AbreCiapBem();
      std::string meses;
      for (item.Q_CiapBem.First(); !item.Q_CiapBem.Eof(); item.Q_CiapBem.Next())
        meses += (meses.empty() ? "" : " ") + item.Q_CiapBem.FieldByName("ANO").AsString() + "/" +
                 item.Q_CiapBem.FieldByName("MES").AsString();
      EXPECT_EQ(meses, c.meses);
    }
    // 30.00004 against 30: less than half the fourth decimal apart.
    EXPECT_TRUE(item.validaSomaParcelaCIAPBem());
    Sai(item);
  });
  // A cent off is refused with both values to two decimals.
  Execute("UPDATE korva_mat.item_entrada_bem_ciap SET valor = 10.01 WHERE numero_parcela = 1");
  form_.reset();
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    driver_.ExpectMessage("A Soma das parcelas do CIAP (R$ 30,01) não confere com o valor do Crédito (R$ 30,00). \rPor "
                          "favor, verifique os valores na aba CIAP dentro da aba Patrimônio!",
                          mrOk);
    EXPECT_FALSE(item.validaSomaParcelaCIAPBem());
    linha.FieldByName("GERAR_CIAP_BEM").SetAsInteger(0);
    Sai(item);
  });
  // On a closed invoice a transfer's parcels are not typed either.
  Execute("UPDATE korva_mat.item_entrada_bem_ciap SET valor = 10 WHERE numero_parcela = 1");
  Execute("UPDATE korva_mat.nota_entrada SET situacao = 'F'");
  form_.reset();
  NoItem([](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    item.pcPatrimonio->SelectPage(item.tsCiap);
    EXPECT_FALSE(item.cxGridCiapVALOR->Editing);
    item.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
}

}  // namespace
}  // namespace korva::test
