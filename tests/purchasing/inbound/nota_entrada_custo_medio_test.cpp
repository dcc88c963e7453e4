// The average unit cost of inbound items: the cost of one item with its shares, credits, ST and
// DIFAL over its quantity; the costs of a material over a chain of complementary invoices; the
// refresh of every item of an imported invoice that the first item's credited taxes decide; and
// the header's products and expenses exits that spread the expenses over the items again.
#include "nota_entrada_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Item_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_Novo;

class NotaEntradaCustoMedioTest : public NotaEntradaFixture {
 protected:
  NotaEntradaCustoMedioTest() {
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES "
            "(1102, 'Compra', 'E')");
    Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
            "substituicao_tributaria) VALUES (0, 'Tributada', 1, 0)");
    Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
            "substituicao_tributaria) VALUES (40, 'Isenta', 2, 0)");
    Execute("INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao) "
            "VALUES ('000', 1)");
    Execute("INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao) "
            "VALUES ('002', 2)");
    Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, "
            "codigo_situacao_pis_cofins, codigo_tipo_tributacao, tributado_aliquota_zero, operacao) VALUES ('50', 50, 1, 0, 'E')");
    Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, "
            "codigo_situacao_pis_cofins, codigo_tipo_tributacao, tributado_aliquota_zero, operacao) VALUES ('73', 73, 1, 1, 'E')");
    Nota({.sequencial = 1});
    Execute("UPDATE korva_mat.nota_entrada SET total_produtos = 2000, descontos = 100, despesas_acessorias = 50, "
            "frete = 30, codigo_pais = 1058 WHERE sequencial_nota_entrada = 1");
  }

  // The worked example: 1000,00 of goods on an invoice of 2000,00 with a discount of 100,00 and
  // expenses of 50,00; freight 30,00; IPI 50,00 at 5 % and ICMS at 12 %, both credited; 10 units.
  void Item(int item, int nota, const std::string& extra = "") {
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, codigo_natureza_operacao, quantidade, quantidade_und, valor_unitario_item, "
            "valor_mercadoria, valor_total, valor_frete, valor_ipi, ipi, credita_ipi, icms, reducao_icms, "
            "credita_icms, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis) VALUES (" +
            std::to_string(item) + ", " + std::to_string(nota) +
            ", 7, 1, 1102, 10, 10, 100, 1000, 1050, 30, 50, 5, 1, 12, 0, 1, 0, '000', '50')");
    if (!extra.empty())
      Execute("UPDATE korva_mat.item_entrada SET " + extra + " WHERE sequencial_item_entrada = " + std::to_string(item));
  }

  // Opens invoice `nota` in the detail and runs `passos` there.
  void NaNota(int nota, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos) {
    Altera(nota, [passos](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      passos(detalhe);
      if (detalhe.MainTable->State() != data::dsBrowse) detalhe.MainTable->Cancel();
      detalhe.B_Sair->Click();
    });
  }

  // The average unit cost the item form gives item `item` of invoice `nota`, the row left as stored.
  double Custo(int nota, int item) {
    double custo = -1;
    NaNota(nota, [&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      data::Query& itens = detalhe.Q_Item_Entrada;
      EXPECT_TRUE(itens.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(item)));
      TF_Nota_Entrada_Detalhe_Item_Novo& form = *detalhe.ItemForm();
      form.MainTable = &itens;
      itens.Edit();
      form.Valor_Unitario(&form);
      custo = itens.FieldByName("VALOR_UNITARIO").AsFloat();
      EXPECT_DOUBLE_EQ(form.Custo_medio_unit_new, custo);
      itens.Cancel();
    });
    return custo;
  }
};

TEST_F(NotaEntradaCustoMedioTest, CustoDeUmItemComSuasParticipacoesCreditosStEDifal) {
  struct Caso {
    const char* caso;
    const char* ajuste;  // columns of item 1, or empty
    const char* nota;    // columns of invoice 1, or empty
    double custo;
  };
  const std::vector<Caso> casos = {
      // 1000 + 50 − 50 (IPI) − 114 (ICMS on 950) − 50 (discount) + 25 (expenses) + 30 (freight) = 891.
      {"exemplo", "", "", 89.1},
      {"sem quantidade leva o custo inteiro", "quantidade_und = 0", "", 891},
      // The invoice's discount is then the items' own: no share of it is taken again.
      {"desconto dado no item não se desconta de novo", "valor_desconto_item = 10", "", 93.5},
      {"PIS e COFINS creditados", "credita_pis = 1, valor_pis_nfe = 16.5, credita_cofins = 1, valor_cofins_nfe = 76",
       "", 79.85},
      // The 100 % reduction rounds the base to nothing: the credit is taken on 950.
      {"redução total do ICMS", "reducao_icms = 100", "", 89.1},
      {"redução parcial do ICMS", "reducao_icms = 50", "", 94.8},
      {"ST creditada soma", "credita_icms_st = 1, valor_icms_st = 40", "", 93.1},
      {"ST não creditada não soma", "credita_icms_st = 0, valor_icms_st = 40", "", 89.1},
      {"ST retida só sem ST própria", "credita_icms_st = 1, valor_icms_st_retido = 20", "", 91.1},
      {"ST retida com ST própria não soma", "credita_icms_st = 1, valor_icms_st = 40, valor_icms_st_retido = 20", "",
       93.1},
      {"sem total de produtos não há participações", "", "total_produtos = 0", 91},
      // DIFAL of 6 % on the ICMS base 1000: 60.
      {"DIFAL soma", "base_calculo_icms = 1000, diferencial_aliquota = 6", "", 95.1},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Execute("DELETE FROM korva_mat.item_entrada");
    Execute("UPDATE korva_mat.nota_entrada SET total_produtos = 2000 WHERE sequencial_nota_entrada = 1");
    Item(1, 1, caso.ajuste);
    if (*caso.nota != 0) Execute(std::string("UPDATE korva_mat.nota_entrada SET ") + caso.nota);
    form_.reset();
    EXPECT_NEAR(Custo(1, 1), caso.custo, 1e-9);
  }
}

TEST_F(NotaEntradaCustoMedioTest, ItemSemEdicaoNaoMudaEODifalFicaNaLinha) {
  Item(1, 1, "base_calculo_icms = 1000, diferencial_aliquota = 6, valor_unitario = 3");
  NaNota(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    TF_Nota_Entrada_Detalhe_Item_Novo& form = *detalhe.ItemForm();
    form.MainTable = &detalhe.Q_Item_Entrada;
    form.Valor_Unitario(&form);
    EXPECT_EQ(detalhe.Q_Item_Entrada.FieldByName("VALOR_UNITARIO").AsFloat(), 3);
    detalhe.Q_Item_Entrada.Edit();
    form.Valor_Unitario(&form);
    EXPECT_EQ(detalhe.Q_Item_Entrada.FieldByName("VALOR_DIFERENCIAL_ALIQUOTA").AsFloat(), 60);
    EXPECT_EQ(detalhe.Q_Item_Entrada.FieldByName("BASE_DIFERENCIAL_ALIQUOTA").AsFloat(), 1000);
    // The invoice's totals are copied into the row.
    EXPECT_EQ(detalhe.Q_Item_Entrada.FieldByName("DESPESAS_ACESSORIAS_NOTA").AsFloat(), 50);
    EXPECT_EQ(detalhe.Q_Item_Entrada.FieldByName("FRETE_NOTA").AsFloat(), 30);
    detalhe.Q_Item_Entrada.Cancel();
  });
}

TEST_F(NotaEntradaCustoMedioTest, ComControlePatrimonialABaseDeDepreciacaoSegueOCusto) {
  Execute("UPDATE korva_mat.categoria_nota_entrada SET controle_patrimonial = 1, operacao_controle_patrimonial = 'A'");
  const auto base = [this](const std::string& item) {
    Execute("DELETE FROM korva_mat.item_entrada");
    Item(1, 1, item);
    form_.reset();
    double resultado = -1;
    NaNota(1, [&resultado](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      TF_Nota_Entrada_Detalhe_Item_Novo& form = *detalhe.ItemForm();
      form.AbreCategoria();
      form.MainTable = &detalhe.Q_Item_Entrada;
      detalhe.Q_Item_Entrada.Edit();
      form.Valor_Unitario(&form);
      resultado = detalhe.Q_Item_Entrada.FieldByName("VALOR_BASE_DEPRECIACAO_BEM").AsFloat();
      detalhe.Q_Item_Entrada.Cancel();
    });
    return resultado;
  };
  // The average unit cost 89,1 less the unit CIAP credit of 10.
  EXPECT_NEAR(base("valor_base_ciap_bem = 10"), 79.1, 1e-9);
  // A base already set stays while nothing it follows changed.
  EXPECT_EQ(base("valor_base_ciap_bem = 10, valor_base_depreciacao_bem = 50, valor_unitario = 89.1"), 50);
  // A cost that changed sets it again.
  EXPECT_NEAR(base("valor_base_ciap_bem = 10, valor_base_depreciacao_bem = 50, valor_unitario = 80"), 79.1, 1e-9);
}

TEST_F(NotaEntradaCustoMedioTest, ComplementoDePrecoSomaOsCustosDaCadeia) {
  // Invoice 2 complements invoice 1 (number 1, series 1) of the same supplier with 200,00 more
  // of the same material and no quantity; invoice 3, of another supplier, names it too.
  Item(1, 1);
  for (int nota : {2, 3}) {
    Nota({.sequencial = nota});
    Execute("UPDATE korva_mat.nota_entrada SET nota_complemento = 1, serie_complemento = '1', total_produtos = 200, "
            "codigo_pais = 1058 WHERE sequencial_nota_entrada = " + std::to_string(nota));
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, quantidade_und, valor_mercadoria, valor_total) VALUES (" +
            std::to_string(nota) + ", " + std::to_string(nota) + ", 7, 1, 0, 200, 200)");
  }
  Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, situacao) VALUES (11, 'OUTRO', 'A')");
  Execute("UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 11 WHERE sequencial_nota_entrada = 3");
  // The complement: (200 + 891) over the origin's 10 units.
  EXPECT_NEAR(Custo(2, 2), 109.1, 1e-9);
  // The origin edited while its complement exists: the same sum over its own quantity.
  EXPECT_NEAR(Custo(1, 1), 109.1, 1e-9);
  // Another supplier's invoice is no part of the chain: its own 200 over no quantity.
  EXPECT_NEAR(Custo(3, 3), 200, 1e-9);
  // An invoice that names itself as its origin ends the walk.
  Execute("UPDATE korva_mat.nota_entrada SET nota_complemento = 3, serie_complemento = '1' "
          "WHERE sequencial_nota_entrada = 3");
  EXPECT_NEAR(Custo(3, 3), 200, 1e-9);
}

TEST_F(NotaEntradaCustoMedioTest, AtualizacaoDosItensDecididaPeloPrimeiroItem) {
  Item(1, 1);
  Item(2, 1);
  NaNota(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    detalhe.solicita_boletim_ocorrencia = 1;
    detalhe.atualizaDadosCustoMedioUnitario();
    EXPECT_EQ(detalhe.solicita_boletim_ocorrencia, 0);
    EXPECT_EQ(detalhe.ItemForm()->MainTable, &detalhe.Q_Item_Entrada);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(Scalar("SELECT LISTAGG(TO_CHAR(valor_unitario), ' ') WITHIN GROUP (ORDER BY sequencial_item_entrada) "
                   "FROM korva_mat.item_entrada")
                .AsString(),
            "89,1 89,1");

  // A first item with an exempt IPI, an untaxed ICMS without ST and a zero-rate PIS decides
  // nothing is recomputed, though the second item is taxed.
  Execute("UPDATE korva_mat.item_entrada SET valor_unitario = 0");
  Execute("UPDATE korva_mat.item_entrada SET situacao_tributaria_ipi = '002', codigo_situacao_tributaria = 40, "
          "situacao_tributaria_pis = '73' WHERE sequencial_item_entrada = 1");
  form_.reset();
  NaNota(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) { detalhe.atualizaDadosCustoMedioUnitario(); });
  EXPECT_EQ(Scalar("SELECT SUM(valor_unitario) FROM korva_mat.item_entrada").AsDouble(), 0);

  // An unregistered PIS situation recomputes.
  Execute("UPDATE korva_mat.item_entrada SET situacao_tributaria_pis = '99' WHERE sequencial_item_entrada = 1");
  form_.reset();
  NaNota(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) { detalhe.atualizaDadosCustoMedioUnitario(); });
  EXPECT_GT(Scalar("SELECT MIN(valor_unitario) FROM korva_mat.item_entrada").AsDouble(), 0);
}

TEST_F(NotaEntradaCustoMedioTest, ItemQueFalhaNaVerificacaoParaOLaco) {
  Item(1, 1);
  Item(2, 1, "codigo_almoxarifado = 9");
  Item(3, 1);
  driver_.ExpectMessage("ATENÇÃO: O almoxarifado 9 não pertence a empresa 1, ou não pertence ao material 7! Por favor, "
                        "verifique! ",
                        mrOk);
  NaNota(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_THROW(detalhe.atualizaDadosCustoMedioUnitario(), EAbort);
    EXPECT_EQ(detalhe.Q_Item_Entrada.State(), data::dsBrowse);
  });
  EXPECT_EQ(Scalar("SELECT LISTAGG(NVL(TO_CHAR(valor_unitario), '-'), ' ') WITHIN GROUP "
                   "(ORDER BY sequencial_item_entrada) FROM korva_mat.item_entrada")
                .AsString(),
            "89,1 - -");
}

// An import writing the invoice in its own transaction re-posts the items inside it: no item's
// tax lines commit that transaction, so its rollback after a failing item leaves nothing behind.
TEST_F(NotaEntradaCustoMedioTest, NaTransacaoDoChamadorNenhumItemConfirmaATransacao) {
  Item(1, 1);
  Item(2, 1, "codigo_almoxarifado = 9");
  driver_.ExpectMessage("ATENÇÃO: O almoxarifado 9 não pertence a empresa 1, ou não pertence ao material 7! Por favor, "
                        "verifique! ",
                        mrOk);
  data::Database& banco = data::DatabaseByName("Data_Base");
  NaNota(1, [&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // As an import that writes the invoice: its refusals are read once it is undone.
    banco.StartTransaction();
    const NoticesAfterTransaction avisos(banco);
    EXPECT_THROW(detalhe.RecalculaCustoMedioItens(), EAbort);
    ASSERT_TRUE(banco.InTransaction()) << "an item committed the caller's transaction";
    EXPECT_NEAR(Scalar("SELECT valor_unitario FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1").AsDouble(),
                89.1, 1e-9);
    EXPECT_GT(Scalar("SELECT COUNT(*) FROM korva_mat.tributacao_entrada").AsInteger(), 0);
    banco.Rollback();
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.item_entrada WHERE valor_unitario IS NOT NULL").AsInteger(), 0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.tributacao_entrada").AsInteger(), 0);
}

TEST_F(NotaEntradaCustoMedioTest, NotaImportadaTemOCustoRecalculadoAoGravar) {
  Item(1, 1);
  Execute("UPDATE korva_mat.nota_entrada SET importada = 1");
  NaNota(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) { detalhe.Verifica_Divergencia(); });
  EXPECT_NEAR(Scalar("SELECT valor_unitario FROM korva_mat.item_entrada").AsDouble(), 89.1, 1e-9);
}

TEST_F(NotaEntradaCustoMedioTest, DespesasDoCabecalhoSeRepartemPelosItensNaSaidaDoCampo) {
  Execute("UPDATE korva_mat.nota_entrada SET total_produtos = 300, descontos = 0, despesas_acessorias = 0, frete = 0");
  for (int item : {1, 2, 3})
    Item(item, 1, "valor_mercadoria = 100, valor_total = 100, valor_frete = 0, valor_ipi = 0, tributacao_alterada_manual = 0");
  NaNota(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    detalhe.MainTable->Edit();
    detalhe.DBEdit9->SetFocus();
    detalhe.MainTable->FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(10);
    detalhe.DBEdit9Exit(detalhe.DBEdit9);
    EXPECT_EQ(detalhe.old_despesas_acessorias, 10);
    EXPECT_EQ(detalhe.MainTable->FieldByName("VALOR_TOTAL").AsFloat(), 310);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(Scalar("SELECT LISTAGG(despesas_acessorias || '/' || acrescimo_nota, ' ') WITHIN GROUP "
                   "(ORDER BY sequencial_item_entrada) FROM korva_mat.item_entrada")
                .AsString(),
            "3,34/3,34 3,33/3,33 3,33/3,33");

  // Expenses without products are refused with the focus on the products.
  Execute("UPDATE korva_mat.nota_entrada SET despesas_acessorias = 0");
  driver_.ExpectMessage("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!", mrOk);
  form_.reset();
  NaNota(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    detalhe.MainTable->Edit();
    detalhe.MainTable->FieldByName("TOTAL_PRODUTOS").SetAsFloat(0);
    detalhe.DBEdit7Exit(detalhe.DBEdit7);
    detalhe.MainTable->FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(20);
    detalhe.DBEdit9Exit(detalhe.DBEdit9);
    EXPECT_EQ(detalhe.ActiveControl(), detalhe.DBEdit7);
  });
}

}  // namespace
}  // namespace korva::test
