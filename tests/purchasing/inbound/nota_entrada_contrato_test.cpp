// The expense contract of an invoice: the contract's description, the instalment typed or searched
// (due date, number and value), the contracts offered only while they have a pending value, and
// the instalment's due date against the entry date.
#include "nota_entrada_fixture.h"

#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

class NotaEntradaContratoTest : public NotaEntradaFixture {
 protected:
  NotaEntradaContratoTest() : pesquisa_(CreateForm<TF_PesquisaGlobal5>()) {
    F_PesquisaGlobal5 = pesquisa_.get();
    Execute("INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'Serviços', 'FO')");
    Execute("INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, descricao) "
            "VALUES (5, 1, 10, 'Limpeza')");
    Execute("INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, descricao) "
            "VALUES (6, 1, 10, 'Vigilância')");
    for (const auto& [titulo, contrato, numero, dias] : {std::tuple{50, 5, "C5-1", 10}, {51, 5, "C5-2", 40}, {60, 6, "C6-1", 10}})
      Execute("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, id_contrato, numero_titulo, valor, "
              "data_vencimento, codigo_fornecedor, origem) VALUES (" + std::to_string(titulo) + ", " +
              std::to_string(contrato) + ", '" + numero + "', 300, TRUNC(SYSDATE) + " + std::to_string(dias) + ", 10, 'T')");
    Nota({.sequencial = 1});
    Nota({.sequencial = 2});
    // Contract 6's only instalment pays invoice 2: the contract has nothing pending for invoice 1.
    Execute("UPDATE korva_mat.nota_entrada SET id_contrato = 6, sequencial_titulo_pagar = 60 "
            "WHERE sequencial_nota_entrada = 2");
  }
  ~NotaEntradaContratoTest() override { F_PesquisaGlobal5 = nullptr; }
  template <class Passos>
  void Altera(Passos passos) {
    if (!form_) Mostra();
    ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1)));
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([passos](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      detalhe.contrato_despesa = 1;
      passos(detalhe);
      detalhe.MainTable->Cancel();
      detalhe.B_Sair->Click();
    });
    form_->B_Altera->Click();
  }
  Owned<TF_PesquisaGlobal5> pesquisa_;
};

TEST_F(NotaEntradaContratoTest, ContratoEParcelaDigitados) {
  Altera([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    data::DataSet& nota = *detalhe.MainTable;
    nota.Edit();
    nota.FieldByName("ID_CONTRATO").SetAsInteger(6);
    detalhe.edtContratoExit(detalhe.edtContrato);
    EXPECT_TRUE(nota.FieldByName("DESCRICAO_CONTRATO").IsNull());
    nota.FieldByName("ID_CONTRATO").SetAsInteger(5);
    detalhe.edtContratoExit(detalhe.edtContrato);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_CONTRATO").AsString(), "Limpeza");
    // A typed number fills due date and value, and leaves the stored payable key as it was.
    nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").Clear();
    nota.FieldByName("NUMERO_TITULO").SetAsString("C5-2");
    detalhe.edtParcelaExit(detalhe.edtParcela);
    EXPECT_EQ(nota.FieldByName("VALOR_TITULO").AsFloat(), 300);
    EXPECT_EQ(nota.FieldByName("VENCIMENTO_PARCELA").AsDateTime(), nota.FieldByName("DATA_ENTRADA").AsDateTime() + 40);
    EXPECT_TRUE(nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull());
    detalhe.edtDataVencimentoExit(detalhe.edtDataVencimento);
    nota.FieldByName("VENCIMENTO_PARCELA").SetAsDateTime(nota.FieldByName("DATA_ENTRADA").AsDateTime() - 1);
    driver_.ExpectMessage("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do "
                          "título do contrato!",
                          mrOk);
    EXPECT_THROW(detalhe.edtDataVencimentoExit(detalhe.edtDataVencimento), EAbort);
    // An empty contract clears the instalment and its key too.
    nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(50);
    nota.FieldByName("ID_CONTRATO").Clear();
    detalhe.edtContratoExit(detalhe.edtContrato);
    EXPECT_TRUE(nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull());
    EXPECT_TRUE(nota.FieldByName("NUMERO_TITULO").IsNull());
    driver_.ExpectMessage("É necessário informar o contrato antes de pesquisar a parcela!", mrOk);
    EXPECT_THROW(detalhe.btnParcelaClick(detalhe.btnParcela), EAbort);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

TEST_F(NotaEntradaContratoTest, PesquisaDeContratoEDeParcela) {
  Altera([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    data::DataSet& nota = *detalhe.MainTable;
    driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
      // Only contract 5 has a pending value for this invoice.
      EXPECT_EQ(f.Query.RecordCount(), 1);
      f.B_OK->Click();
    });
    // The group is shown by an expense-contract category.
    detalhe.grbContratoDespesas->Visible = true;
    detalhe.btnContrato->Click();
    EXPECT_EQ(nota.FieldByName("ID_CONTRATO").AsInteger(), 5);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_CONTRATO").AsString(), "Limpeza");
    driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
      // Newest due date first: C5-2, then C5-1.
      ASSERT_EQ(f.Query.RecordCount(), 2);
      f.Query.Last();
      f.B_OK->Click();
    });
    detalhe.btnParcela->Click();
    EXPECT_EQ(nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 50);
    EXPECT_EQ(nota.FieldByName("NUMERO_TITULO").AsString(), "C5-1");
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

// An expense-contract invoice written by an XML import takes, when the detail shows it, the
// instalment the import chose, with its due date and value.
TEST_F(NotaEntradaContratoTest, ImportacaoXmlTomaAParcelaEscolhida) {
  Execute("UPDATE korva_mat.categoria_nota_entrada SET contrato_despesa = 1 WHERE sequencial_categoria_entrada = 1");
  Execute("UPDATE korva_mat.nota_entrada SET id_contrato = 5 WHERE sequencial_nota_entrada = 1");
  Mostra();
  form_->v_numero_titulo = "C5-2";
  ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1)));
  purchasing::vImportacaoXML = true;
  driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    data::DataSet& nota = *detalhe.MainTable;
    EXPECT_EQ(nota.FieldByName("NUMERO_TITULO").AsString(), "C5-2");
    EXPECT_EQ(nota.FieldByName("VALOR_TITULO").AsFloat(), 300);
    EXPECT_EQ(nota.FieldByName("VENCIMENTO_PARCELA").AsDateTime(), nota.FieldByName("DATA_ENTRADA").AsDateTime() + 40);
    nota.Cancel();
    detalhe.B_Sair->Click();
  });
  // The import opens the detail on the invoice without the browser's button.
  ASSERT_NE(purchasing::F_Nota_Entrada_Detalhe_Novo, nullptr);
  purchasing::F_Nota_Entrada_Detalhe_Novo->AlteraRegistro(form_->Q_Nota_Entrada);
  purchasing::vImportacaoXML = false;
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

}  // namespace
}  // namespace korva::test
