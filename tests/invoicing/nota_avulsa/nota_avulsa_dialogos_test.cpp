// The manual-invoice small dialogs: the tax line, the container and the referenced documents.
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_container.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_documentos_referenciados.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_tributacao.h"
#include "nota_avulsa_item_fixture.h"
#include "platform/data/database.h"
#include "platform/data/update_sql.h"
#include "support/dialog_lock_watch.h"

namespace korva::test {
namespace {

using invoicing::TF_Nota_Avulsa_Detalhe_Container;
using invoicing::TF_Nota_Avulsa_Detalhe_Documentos_Referenciados;
using invoicing::TF_Nota_Avulsa_Detalhe_Tributacao;

// The note's tax lines as the header reads them: with the CFOP's and the tax kind's names.
constexpr const char* kSqlTributacao = R"(
SELECT T.SEQUENCIAL_TRIBUTACAO_SAIDA, T.SEQUENCIAL_NOTA_SAIDA, T.CODIGO_NATUREZA_OPERACAO, T.CODIGO_TIPO_IMPOSTO,
       T.CODIGO_TIPO_TRIBUTACAO, T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO, T.OBSERVACAO OBSERVACOES,
       T.ALIQUOTA_ICMS_CORRESPONDENTE ALIQUOTA_ICMS_CORRESP, N.NOME NOME_NATUREZA_OPERACAO,
       I.DESCRICAO DESCRICAO_TIPO_IMPOSTO
  FROM korva_fis.TRIBUTACAO_SAIDA T
  LEFT JOIN korva_mat.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO
  LEFT JOIN korva_fis.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
 WHERE T.SEQUENCIAL_NOTA_SAIDA = 1)";

// The dialogs are opened here without the header, so the tests do its part: they build the
// dataset, fill the keys of a new row and keep the query that gives the customer's state. Each
// dialog works directly on the dataset it is given, which is why values can be checked there while
// it is open.
class NotaAvulsaDialogosTest : public NotaAvulsaItemTest {
 protected:
  // There is one nature for each destination: DE within the state, FE to another state and EI
  // abroad. A lookup filtered correctly therefore finds exactly one row.
  NotaAvulsaDialogosTest() {
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (5102, 'Venda dentro do estado', 'S', 'DE')");
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (6102, 'Venda fora do estado', 'S', 'FE')");
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (7101, 'Venda ao exterior', 'S', 'EI')");
    // The alias is the column name under which the tax line dialog is given the customer's state.
    // The query is prepared here but not opened.
    Q_UF.SQL.SetText("SELECT UF UF_CLIENTE_FORNECEDOR FROM korva_mat.NOTA_SAIDA "
                     "WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
  }

  data::Query Q_UF{"Data_Base"};
};

// Walks through one tax line in the order a user fills it: nature, tax kind, taxation type, then
// base and rate. The steps build on each other, since the tax kind decides which taxation types
// can be chosen and the type decides which fields are open.
TEST_F(NotaAvulsaDialogosTest, LinhaDeTributacao) {
  for (const auto& [codigo, descricao] : std::vector<std::pair<int, const char*>>{
           {1, "ICMS"}, {2, "IPI"}, {5, "FUNRURAL"}, {6, "Taxa de fiscalização"}})
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (" + std::to_string(codigo) +
            ", '" + descricao + "')");
  // Kind 6 has a row for the country but not for outbound notes, and kind 2 has no row at all.
  // With ICMS left out as well, FUNRURAL is the one kind the lookup can offer.
  for (const auto& [codigo, saida] : std::vector<std::pair<int, int>>{{1, 1}, {5, 1}, {6, 0}})
    Execute("INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) VALUES (1, " +
            std::to_string(codigo) + ", " + std::to_string(saida) + ")");
  NotaComItem({}, "uf = 'MG'");
  data::Query tributacao("Data_Base");
  data::UpdateSql gravacao;
  tributacao.SQL.SetText(kSqlTributacao);
  tributacao.SetUpdateObject(&gravacao);
  // Changes stay in the dataset's cache and no SQL is given for writing them, so this test checks
  // the dialog and the dataset, not the table.
  tributacao.SetCachedUpdates(true);
  data::DataSource fonte(&tributacao);
  tributacao.Open();
  // Plays the header's part for a new line: its key, its note and taxation type 1 as the starting
  // value.
  tributacao.AfterInsert = [&tributacao](data::DataSet&) {
    tributacao.FieldByName("SEQUENCIAL_TRIBUTACAO_SAIDA").SetAsInteger(1);
    tributacao.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsInteger(1);
    tributacao.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsInteger(1);
  };
  auto dialogo = CreateForm<TF_Nota_Avulsa_Detalhe_Tributacao>(fonte, Q_UF, form_->Q_Nota_Saida);
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe_Tributacao>([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
    EXPECT_EQ(t.Caption, "Tributação Nota Avulsa");
    EXPECT_EQ(t.ActiveControl(), t.DBEdit1);
    // A note of a company in SP to a customer in MG: CFOPs to another state only.
    driver_.OnShowModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
      ASSERT_EQ(f.Query.RecordCount(), 1);
      f.B_OK->Click();
    });
    t.b_nop->Click();
    EXPECT_EQ(tributacao.FieldByName("CODIGO_NATUREZA_OPERACAO").AsInteger(), 6102);
    EXPECT_EQ(tributacao.FieldByName("NOME_NATUREZA_OPERACAO").AsString(), "VENDA FORA DO ESTADO");
    // A typed nature is checked when the focus leaves the field. 5102 is for sales within the
    // state, so the focus comes back to the field until 6102 replaces it.
    driver_.ExpectMessage("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!", mrOk);
    t.TypeText(t.DBEdit1, "5102");
    t.SetActiveControl(t.DBEdit3);
    EXPECT_EQ(t.ActiveControl(), t.DBEdit1);
    t.TypeText(t.DBEdit1, "6102");
    t.SetActiveControl(t.DBEdit3);

    // Tax kinds of the company's country for outbound notes, ICMS and IPI excepted.
    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
      ASSERT_EQ(f.Query.RecordCount(), 1);
      f.B_OK->Click();
    });
    t.b_imposto->Click();
    EXPECT_EQ(tributacao.FieldByName("DESCRICAO_TIPO_IMPOSTO").AsString(), "FUNRURAL");
    EXPECT_FALSE(t.AdrockDBRadioGroup2->ItemEnabled(3)) << "only ICMS may be a substitution";
    EXPECT_FALSE(t.DBEdit6->Enabled);

    // The taxation types open their fields.
    t.AdrockDBRadioGroup2->SelectIndex(1);
    EXPECT_EQ(t.Label4->Caption, "Valor Isentas");
    EXPECT_FALSE(t.DBEdit5->Enabled);
    EXPECT_EQ(t.DBEdit5->Color, clMenu);
    EXPECT_FALSE(t.DBEdit2->Enabled);
    t.AdrockDBRadioGroup2->SelectIndex(2);
    EXPECT_EQ(t.Label4->Caption, "Valor Outras");
    // Changing the kind to ICMS makes the substitution option available, which FUNRURAL did not
    // allow.
    t.TypeText(t.DBEdit3, "1");
    t.SetActiveControl(t.DBEdit4);
    EXPECT_TRUE(t.AdrockDBRadioGroup2->ItemEnabled(3));
    t.AdrockDBRadioGroup2->SelectIndex(3);
    EXPECT_TRUE(t.DBEdit6->Enabled) << "the corresponding ICMS rate of an ICMS line";
    EXPECT_EQ(t.Label4->Caption, "Base Cálculo");
    EXPECT_FALSE(t.DBEdit5->Enabled);
    EXPECT_EQ(t.DBEdit5->Color, clInactiveBorder);
    EXPECT_TRUE(t.DBEdit2->Enabled);
    // The kind is changed to IPI while substitution is selected. The option is no longer valid, so
    // the selection falls back to the first type instead of staying on a disabled one.
    t.TypeText(t.DBEdit3, "2");
    t.SetActiveControl(t.DBEdit4);
    EXPECT_EQ(t.AdrockDBRadioGroup2->ItemIndex(), 0) << "IPI cannot stay a substitution";
    EXPECT_FALSE(t.DBEdit6->Enabled);
    t.AdrockDBRadioGroup2->SelectIndex(1);
    EXPECT_TRUE(t.DBEdit6->Enabled) << "the corresponding rate of exempt IPI";

    // Charged: the value is rate x base to the unit, halves to even, in hundredths.
    t.TypeText(t.DBEdit3, "1");
    t.SetActiveControl(t.DBEdit4);
    t.AdrockDBRadioGroup2->SelectIndex(0);
    t.SetActiveControl(t.DBEdit4);
    EXPECT_FALSE(t.DBEdit5->ReadOnly);
    // 1000.125 x 12 = 12001.5, a half that goes to the even 12002, and divided by 100 gives
    // 120.02. The value is there once the focus has left the rate field.
    t.TypeText(t.DBEdit4, "1000,125");
    t.TypeText(t.DBEdit5, "12");
    t.SetActiveControl(t.DBEdit2);
    EXPECT_NEAR(tributacao.FieldByName("IMPOSTO_DEBITADO").AsFloat(), 120.02, 1e-9);
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
    t.B_Sair->Click();
  });
  // NovoRegistro shows the dialog modally, so everything above runs inside this call.
  dialogo->NovoRegistro(tributacao);
}

// The company is in SP, so the customer's state picks the kind of nature offered: SP gives 5102,
// another state 6102 and EX, abroad, 7101.
TEST_F(NotaAvulsaDialogosTest, NaturezasDaLinhaDeTributacaoPelosEstados) {
  struct Caso {
    const char* uf;
    int natureza;
  };
  for (const Caso& caso : {Caso{"SP", 5102}, Caso{"MG", 6102}, Caso{"EX", 7101}}) {
    SCOPED_TRACE(caso.uf);
    // Each round creates its note again with another state, so the rows of the previous round have
    // to go first.
    Limpa();
    NotaComItem({}, std::string("uf = '") + caso.uf + "'");
    data::Query tributacao("Data_Base");
    data::UpdateSql gravacao;
    tributacao.SQL.SetText(kSqlTributacao);
    tributacao.SetUpdateObject(&gravacao);
    tributacao.SetCachedUpdates(true);
    data::DataSource fonte(&tributacao);
    tributacao.Open();
    auto dialogo = CreateForm<TF_Nota_Avulsa_Detalhe_Tributacao>(fonte, Q_UF, form_->Q_Nota_Saida);
    driver_.OnShowModal<TF_Nota_Avulsa_Detalhe_Tributacao>([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
      driver_.OnShowModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
        ASSERT_EQ(f.Query.RecordCount(), 1);
        f.B_OK->Click();
      });
      t.b_nop->Click();
      EXPECT_EQ(tributacao.FieldByName("CODIGO_NATUREZA_OPERACAO").AsInteger(), caso.natureza);
      // The chosen nature has changed the new line. Cancelling it first lets the dialog close
      // without the question about changes.
      tributacao.Cancel();
      t.B_Sair->Click();
    });
    dialogo->NovoRegistro(tributacao);
  }
}

TEST_F(NotaAvulsaDialogosTest, ContainerComTipoDaLista) {
  Execute("INSERT INTO korva_fis.tipo_container (codigo, descricao) VALUES ('20', 'Dry 20 pés')");
  Execute("INSERT INTO korva_fis.tipo_container (codigo, descricao) VALUES ('40R', 'Reefer 40 pés')");
  NotaComItem({});
  data::Query containers("Data_Base");
  data::UpdateSql gravacao;
  // The parameters carry the names of the dataset's fields, which is how the values of the new row
  // reach the statement.
  gravacao.InsertSQL.SetText(
      "INSERT INTO korva_mat.nota_saida_ordem_servico (id_nota_saida_ordem_servico, sequencial_nota_saida, "
      "numero_os, numero_container, tipo_container) VALUES (:ID_NOTA_SAIDA_ORDEM_SERVICO, :SEQUENCIAL_NOTA_SAIDA, "
      ":NUMERO_OS, :NUMERO_CONTAINER, :TIPO_CONTAINER)");
  containers.SQL.SetText("SELECT * FROM korva_mat.nota_saida_ordem_servico WHERE sequencial_nota_saida = 1");
  containers.SetUpdateObject(&gravacao);
  containers.SetCachedUpdates(true);
  data::DataSource fonte(&containers);
  containers.Open();
  // The dialog asks for the order, the container and its type only; the row's key and its note
  // have to come from the owner of the dataset.
  containers.AfterInsert = [&containers](data::DataSet&) {
    containers.FieldByName("ID_NOTA_SAIDA_ORDEM_SERVICO").SetAsInteger(1);
    containers.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsInteger(1);
  };
  auto dialogo = CreateForm<TF_Nota_Avulsa_Detalhe_Container>(fonte);
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe_Container>([&](TF_Nota_Avulsa_Detalhe_Container& c) {
    EXPECT_EQ(c.Caption, "Detalhes Container");
    EXPECT_EQ(c.Q_TipoContainer.RecordCount(), 2);
    c.TypeText(c.DBEdit1, "OS-77");
    c.TypeText(c.DBEdit2, "MSKU1234565");
    // The list shows descriptions but stores codes: choosing Reefer 40 pés has to write 40R, as
    // the count below checks.
    c.DBLookupComboBox1->SelectText("Reefer 40 pés");
    c.B_Grava->Click();
  });
  dialogo->NovoRegistro(containers);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida_ordem_servico WHERE numero_os = 'OS-77' "
                  "AND numero_container = 'MSKU1234565' AND tipo_container = '40R'"),
            1);
}

// Prepares one customer with six fiscal notes, each differing in what the search filters on, so
// that a filter that fails lets in a document that can be recognised by its id.
class DocumentosReferenciadosTest : public NotaAvulsaDialogosTest {
 protected:
  DocumentosReferenciadosTest() {
    NotaComItem({});
    Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (100, 10, 'Açougue Central')");
    Execute("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (1, '55')");
    // 90: an outbound NF-e of the customer within 30 days; 91: an inbound one; 92: too old;
    // 93: the note itself; 94: already referenced; 95: of category 8.
    struct Documento {
      int id, tipo, dias, nota, categoria;
    };
    for (const Documento& d : {Documento{90, 1, 5, 0, 7}, Documento{91, 0, 5, 0, 7}, Documento{92, 1, 40, 0, 7},
                               Documento{93, 1, 1, 1, 7}, Documento{94, 1, 2, 0, 7}, Documento{95, 1, 3, 0, 8}})
      Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, categoria, "
              "id_entidade_dest, id_modelo_documento_efd, data_emissao, sequencial_nota, serie, numero_documento, "
              "chave_acesso, valor_total) VALUES (" +
              std::to_string(d.id) + ", 1, " + std::to_string(d.tipo) + ", " + std::to_string(d.categoria) +
              ", 100, 1, TRUNC(SYSDATE) - " + std::to_string(d.dias) + ", " +
              (d.nota == 0 ? std::string("NULL") : std::to_string(d.nota)) + ", '1', " + std::to_string(d.id) +
              ", '3526031234567800019955001000000" + std::to_string(d.id) + "0000000000', 100)");
    // Key 50 is the reference that exists from the start. Referencias leaves it out, so it counts
    // what the dialog has added.
    Execute("INSERT INTO korva_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, "
            "id_nota_fiscal_referenciada) VALUES (50, 1, 94)");
    dialogo_ = CreateForm<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(form_->Q_Nota_Saida);
    // Set before the dialog is shown, because the search must leave out this note and its
    // references and new references are stored under it.
    dialogo_->vSeqeuncialNotaSaida = 1;
  }

  int Referencias() {
    return Count("SELECT COUNT(*) FROM korva_mat.nota_saida_documentos WHERE id_nota_saida_documentos <> 50");
  }

  Owned<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados> dialogo_;
};

// The first search gives 90 and 95 alone: 91 is inbound, 92 is 40 days old, 93 is the note itself
// and 94 is already referenced.
TEST_F(DocumentosReferenciadosTest, CandidatosDoClienteNoPeriodoSemRepetirNemANotaPropria) {
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(
      [&](TF_Nota_Avulsa_Detalhe_Documentos_Referenciados& d) {
        EXPECT_EQ(d.LblEntidade->Caption, "Açougue Central");
        EXPECT_EQ(d.LblCategoria->Caption, "");
        EXPECT_FALSE(d.Q_Documentos.Active()) << "nothing is read before the user searches";
        d.blocaliza->Click();
        ASSERT_EQ(d.cxGrid2->RecordCount(), 2);
        EXPECT_EQ(d.cxGrid2->RecordValue(0, "ID_NOTA_FISCAL").AsInteger(), 90) << "oldest first";
        EXPECT_EQ(d.cxGrid2->RecordValue(1, "ID_NOTA_FISCAL").AsInteger(), 95);

        // Category 7 drops document 95, which is of category 8, and leaves 90.
        d.TypeText(d.EdtCategora, "7");
        d.SetActiveControl(d.EdtEntidade);
        EXPECT_EQ(d.LblCategoria->Caption, "Venda");
        d.blocaliza->Click();
        ASSERT_EQ(d.cxGrid2->RecordCount(), 1);

        // Switching to inbound notes also clears the category and searches again by itself, so 91
        // appears without a click on the search button.
        d.RBNotaEntrada->SetChecked(true);
        EXPECT_EQ(d.EdtCategora->Text(), "0");
        EXPECT_EQ(d.LblCategoria->Caption, "<Todas>");
        ASSERT_EQ(d.cxGrid2->RecordCount(), 1) << "the kind change searches again";
        EXPECT_EQ(d.cxGrid2->RecordValue(0, "ID_NOTA_FISCAL").AsInteger(), 91);

        // Confirming with nothing ticked gives a warning and keeps the dialog open; ticking a row
        // is what makes the same button store and close.
        driver_.ExpectMessage("Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados",
                              mrOk);
        d.bConfirmar->Click();
        EXPECT_TRUE(d.Visible);
        d.cxGrid2->ClickCheck(0, d.cxGrid2Selecionar);
        d.bConfirmar->Click();
        EXPECT_FALSE(d.Visible) << "confirmed: the dialog closes";
      });
  dialogo_->ShowModal();
  EXPECT_EQ(Referencias(), 1);
  // A document picked from the grid is stored by its id, with no access key. A third party's
  // document is stored the other way round.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida_documentos WHERE sequencial_nota_saida = 1 "
                  "AND id_nota_fiscal_referenciada = 91 AND chave_acesso IS NULL"),
            1);
}

// A refused key is undone before its warning is shown.
TEST_F(DocumentosReferenciadosTest, ChaveDeTerceiro) {
  DialogLockWatch vigia(data::DatabaseByName("Data_Base"));
  const std::string chave = "35260312345678000199550010000001231000001234";
  ASSERT_EQ(chave.size(), 44u);
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(
      [&](TF_Nota_Avulsa_Detalhe_Documentos_Referenciados& d) {
        // A third party's document is not in the system, so the key field takes the place of the
        // filters and the grid.
        d.rdbTerceiro->SetChecked(true);
        EXPECT_TRUE(d.pnlChave->Visible);
        EXPECT_FALSE(d.PnlFiltros->Visible);
        EXPECT_FALSE(d.cxGrid2->Visible);
        driver_.ExpectMessage("Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados",
                              mrOk);
        d.bConfirmar->Click();
        // One digit short, one too many, and 43 digits with a space at each end: the spaces must
        // not make up for the missing digit. An empty key has its own message, checked above.
        for (const std::string& errada : {chave.substr(1), chave + "5", " " + chave.substr(1) + " "}) {
          d.TypeText(d.edtChaveAcesso, errada);
          driver_.ExpectMessage("Chave de Acesso deve possuir 44 dígitos", mrOk);
          d.bConfirmar->Click();
        }
        EXPECT_EQ(Referencias(), 0) << "refused keys leave nothing";
        d.TypeText(d.edtChaveAcesso, chave);
        d.bConfirmar->Click();
      });
  dialogo_->ShowModal();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida_documentos WHERE sequencial_nota_saida = 1 "
                  "AND id_nota_fiscal_referenciada IS NULL AND chave_acesso = '" +
                  chave + "'"),
            1);
  // The warnings are shown after the lock has been released, so a user who leaves one open holds
  // up nobody.
  EXPECT_EQ(vigia.ShownWithTheLock(), std::vector<std::string>{});
}

// Storing several references is all or nothing. The first takes key 1, the second gets key 2,
// which the row of note 9 already holds, and the first must disappear with it.
TEST_F(DocumentosReferenciadosTest, FalhaNaGravacaoDesfazTudo) {
  // A key the sequence cannot give again makes the second insert fail: the first is undone too.
  Execute("INSERT INTO korva_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, "
          "id_nota_fiscal_referenciada) VALUES (2, 9, 90)");
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(
      [&](TF_Nota_Avulsa_Detalhe_Documentos_Referenciados& d) {
        d.blocaliza->Click();
        ASSERT_EQ(d.cxGrid2->RecordCount(), 2);
        d.cxGrid2->ClickCheck(0, d.cxGrid2Selecionar);
        d.cxGrid2->ClickCheck(1, d.cxGrid2Selecionar);
        // The database's refusal in Portuguese, not in the engine's words.
        driver_.ExpectMessage("Problemas ao Inserir Documentos Referenciados\nA gravação foi recusada porque já existe um "
                              "registro com esse mesmo valor, que não pode se repetir. Verifique se o registro já foi "
                              "incluído ou informe outro valor.",
                              mrOk);
        d.bConfirmar->Click();
        // After the failure the dialog stays open with the user's choice, so it has to be
        // cancelled to end the test.
        EXPECT_TRUE(d.Visible);
        d.bCancelar->Click();
      });
  dialogo_->ShowModal();
  // The row that causes the clash belongs to note 9. Referencias does not look at the note and
  // would count it, so this query names note 1.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida_documentos WHERE sequencial_nota_saida = 1 "
                  "AND id_nota_saida_documentos <> 50"),
            0);
}

}  // namespace
}  // namespace korva::test
