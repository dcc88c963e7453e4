// The fiscal identity of the inbound-invoice header: the document model and what it decides (the
// tabs "Transporte" and "Energia"), the series format of the model, the dates of an invoice with
// return bulletins and the value fields that keep the invoice total.
#include "nota_entrada_fixture.h"

#include "frame/search/pesquisa_global.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

// Models 55 (NF-e), 57 (CT-e), 66 (energy) and 02 whose series takes three digits; category 4
// (model 57) and category 5 (model 02, prints its own returns and asks for bulletins).
class NotaEntradaDocumentoTest : public NotaEntradaFixture {
 protected:
  NotaEntradaDocumentoTest() : pesquisa_(CreateForm<TF_PesquisaGlobal>()) {
    F_PesquisaGlobal = pesquisa_.get();
    for (const char* sql : {
             "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) "
             "VALUES (2, '55', 'NF-e', 1)",
             "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) "
             "VALUES (3, '57', 'CT-e', 1)",
             "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) "
             "VALUES (4, '66', 'NF Energia Elétrica', 1)",
             "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, "
             "serie_padrao, formato_serie) VALUES (5, '02', 'Venda a consumidor', 0, '1', '000')",
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
             "utiliza_permissao_usuario, id_modelo_documento_efd) VALUES (4, 'CT-e', 1, 0, 3)",
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
             "utiliza_permissao_usuario, id_modelo_documento_efd, imprime_nota_devolucao, "
             "solicitar_boletim_ocorrencia) VALUES (5, 'Devolução própria', 1, 0, 5, 1, 1)",
             "INSERT INTO korva_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao) "
             "VALUES (1, 2, 3)",
         })
      Execute(sql);
  }
  ~NotaEntradaDocumentoTest() override { F_PesquisaGlobal = nullptr; }

  static void Modelo(TF_Nota_Entrada_Detalhe_Novo& d, const char* codigo) {
    data::DataSet& nota = *d.MainTable;
    if (nota.State() == data::dsBrowse) nota.Edit();
    nota.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString(codigo);
    d.DBEdtModeloDocumentoExit(d.DBEdtModeloDocumento);
  }

  Owned<TF_PesquisaGlobal> pesquisa_;
};

TEST_F(NotaEntradaDocumentoTest, ModeloDecideAAbaTransporteEOFrete) {
  Nota({.sequencial = 1, .categoria = 4});
  Execute("UPDATE korva_mat.nota_entrada SET tipo_frete = 'F', id_modelo_documento_efd = 3");
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    ASSERT_TRUE(d.tbsTransporte->TabVisible);
    // Leaving a transport model hides the tab and clears the freight type.
    Modelo(d, "55");
    EXPECT_FALSE(d.tbsTransporte->TabVisible);
    EXPECT_TRUE(nota.FieldByName("TIPO_FRETE").IsNull());
    EXPECT_EQ(nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").AsInteger(), 2);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_MODELO_DOCUMENTO").AsString(), "NF-e");
    // From one model outside the group to another nothing is cleared.
    nota.FieldByName("TIPO_FRETE").SetAsString("C");
    Modelo(d, "01");
    EXPECT_EQ(nota.FieldByName("TIPO_FRETE").AsString(), "C");
    EXPECT_FALSE(d.tbsTransporte->TabVisible);
    EXPECT_EQ(d.ErroChaveAcessoSefaz, "N");
    // Back to a transport model: the tab shows again.
    Modelo(d, "57");
    EXPECT_TRUE(d.tbsTransporte->TabVisible);
    EXPECT_TRUE(d.pnlPageControl2->Visible);
    // A reversal category keeps the tab for model 55.
    d.NFeEstorno = 1;
    Modelo(d, "55");
    EXPECT_TRUE(d.tbsTransporte->TabVisible);
    nota.Cancel();
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

TEST_F(NotaEntradaDocumentoTest, ModeloDesconhecidoEPesquisaEEnergia) {
  Nota({.sequencial = 1});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    driver_.ExpectMessage("Modelo do Documento inválido ou não cadastrado!", mrOk);
    EXPECT_THROW(Modelo(d, "99"), EAbort);
    EXPECT_EQ(nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString(), "99");
    EXPECT_EQ(nota.FieldByName("DESCRICAO_MODELO_DOCUMENTO").AsString(), "");
    EXPECT_TRUE(nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").IsNull());
    // The search by description writes the code and runs the exit: an energy model takes the
    // company's connection type and voltage group.
    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
      f.Word_Search->SetText("energia");
      f.B_Pesquisa->Click();
      EXPECT_EQ(f.Query.RecordCount(), 1);
      f.B_OK->Click();
    });
    d.B_ModeloDocumento->Click();
    EXPECT_EQ(nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString(), "66");
    EXPECT_TRUE(d.tbsEnergia->TabVisible);
    EXPECT_EQ(nota.FieldByName("CODIGO_TIPO_LIGACAO").AsInteger(), 2);
    EXPECT_EQ(nota.FieldByName("CODIGO_GRUPO_TENSAO").AsInteger(), 3);
    // Values already set stay.
    nota.FieldByName("CODIGO_TIPO_LIGACAO").SetAsInteger(1);
    nota.FieldByName("CODIGO_GRUPO_TENSAO").SetAsInteger(1);
    Modelo(d, "66");
    EXPECT_EQ(nota.FieldByName("CODIGO_TIPO_LIGACAO").AsInteger(), 1);
    EXPECT_EQ(nota.FieldByName("CODIGO_GRUPO_TENSAO").AsInteger(), 1);
    Modelo(d, "01");
    EXPECT_FALSE(d.tbsEnergia->TabVisible);
    EXPECT_EQ(nota.FieldByName("CODIGO_TIPO_LIGACAO").AsInteger(), 0);
    nota.Cancel();
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

TEST_F(NotaEntradaDocumentoTest, SerieNoFormatoDoModelo) {
  Nota({.sequencial = 1, .categoria = 5});
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    nota.Edit();
    ASSERT_EQ(nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString(), "02");
    d.DBEdit28Exit(d.DBEdit28);
    const struct {
      const char* digitada;
      const char* gravada;
    } casos[] = {{"1", "001"}, {"27", "027"}, {"", ""}};
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.digitada);
      d.DBEditSerie->SetFocus();
      d.DBEditSerie->UserSetText(caso.digitada);
      d.PageControl1->SetFocus();
      EXPECT_EQ(nota.FieldByName("SERIE").AsString(), caso.gravada);
    }
    // A model without a format leaves the series as typed.
    nota.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString("01");
    d.DBEdit28Exit(d.DBEdit28);
    d.DBEditSerie->SetFocus();
    d.DBEditSerie->UserSetText("7");
    d.PageControl1->SetFocus();
    EXPECT_EQ(nota.FieldByName("SERIE").AsString(), "7");
    nota.Cancel();
    d.B_Sair->Click();
  });
}

TEST_F(NotaEntradaDocumentoTest, DatasFicamComBoletimNumaNotaPropria) {
  Nota({.sequencial = 1, .categoria = 5});
  Execute("INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada, operacao) "
          "VALUES (1, 1, 'I')");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    driver_.ExpectMessage("Não é possível alterar a \"Data de Entrada\", pois existe Boletim de Ocorrencia vinculado "
                          "na Nota de Entrada ",
                          mrOk);
    d.DBDateEdit1Enter(d.DBDateEdit1);
    EXPECT_TRUE(d.DBDateEdit1->ReadOnly);
    driver_.ExpectMessage("Não é possível alterar a \"Data de Emissão\", pois existe Boletim de Ocorrencia vinculado "
                          "na Nota de Entrada ",
                          mrOk);
    d.dbDataEmissaoEnter(d.dbDataEmissao);
    EXPECT_TRUE(d.dbDataEmissao->ReadOnly);
    // Without bulletins the dates are editable.
    Execute("DELETE FROM korva_ven.boletim_ocorrencia_dev");
    d.Q_BO.Close();
    d.Q_BO.Open();
    d.DBDateEdit1Enter(d.DBDateEdit1);
    EXPECT_FALSE(d.DBDateEdit1->ReadOnly);
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

TEST_F(NotaEntradaDocumentoTest, CamposDeValorRefazemOTotal) {
  Nota({.sequencial = 1});
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    nota.Edit();
    // The header discount recomputes the total (it used to leave it stale).
    nota.FieldByName("DESCONTOS").SetAsFloat(10);
    d.DBEdit8Exit(d.DBEdit8);
    EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TOTAL").AsFloat(), 90);
    const struct {
      TDBEdit* edit;
      const char* campo;
      double valor;
      double total;
    } casos[] = {{d.DBEdit29, "VALOR_SERVICO", 5, 95}, {d.DBEditValorIPI, "VALOR_IPI", 2, 97}, {d.DBEdit6, "FRETE", 3, 100}};
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.campo);
      nota.FieldByName(caso.campo).SetAsFloat(caso.valor);
      caso.edit->OnExit(caso.edit);
      EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TOTAL").AsFloat(), caso.total);
    }
    nota.FieldByName("SUBSTITUICAO_ICMS").SetAsFloat(1);
    d.DBEdit10->OnEnter(d.DBEdit10);
    EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TOTAL").AsFloat(), 101);
    nota.Cancel();
    d.B_Sair->Click();
  });
}

}  // namespace
}  // namespace korva::test
