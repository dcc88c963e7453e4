// The tab "Documentos Relacionados" of the inbound-invoice detail and its dialog: related inbound
// invoices found by party and number, outbound notes and whole load lists, manual apportionment of
// the invoice's value, the freight rule, rows an import could not resolve, producer notes typed by
// hand and CT-e; the kind cannot change while rows exist and deletes are immediate.
#include "nota_entrada_fixture.h"

#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_referenciados.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;
using Dialogo = purchasing::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

// Invoice 1 (category 3 relates documents) is the one edited. Supplier 10 has invoices 2 and 3
// numbered 50 and 51 (series 1, NFE); invoice 4 (number 50, customer 20) and invoice 5 (number 52,
// cancelled). Carrier 5 is the supplier's entity; load list 70 (carrier 5) holds notes 701 and 702;
// load list 71 is a transshipment child of 70 holding note 711; load list 72 has note 721 of
// another customer and another carrier.
class NotaEntradaRelacionadosTest : public NotaEntradaFixture {
 protected:
  NotaEntradaRelacionadosTest() : pesquisa_(CreateForm<TF_PesquisaGlobal2>()) {
    F_PesquisaGlobal2 = pesquisa_.get();
    Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
            "utiliza_permissao_usuario, id_modelo_documento_efd, relacionar_documentos, frete, permitir_digitacao_manual) "
            "VALUES (3, 'Frete', 1, 0, 1, 1, 1, 1)");
    Nota({.sequencial = 1, .categoria = 3});
    Nota({.sequencial = 2, .numero = 50});
    Nota({.sequencial = 3, .numero = 51});
    Nota({.sequencial = 4, .numero = 50, .fornecedor = "NULL", .cliente = "20"});
    Nota({.sequencial = 5, .numero = 52, .situacao = "C"});
    for (const char* sql : {
             "UPDATE korva_mat.nota_entrada SET tipo_documentos_relacionados = 'NE', rateio_manual = 0",
             "INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, razao_social, id_entidade) "
             "VALUES (5, 5, 'FORNECEDOR O''BRIEN', 100)",
             "INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, razao_social, id_entidade) "
             "VALUES (6, 6, 'OUTRA', 999)",
             "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, sequencial_transportadora) "
             "VALUES (70, 1, SYSDATE, 5)",
             "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, sequencial_transportadora, "
             "sequencial_romaneio_mestre, transbordo_carga) VALUES (71, 1, SYSDATE, 5, 70, 1)",
             "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, sequencial_transportadora) "
             "VALUES (72, 1, SYSDATE, 6)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf) VALUES (21, 'OUTRO CLIENTE', "
             "'33.333.333/0001-33', 'SP')",
         })
      Execute(sql);
    for (const auto& [nota, romaneio, cliente] :
         std::initializer_list<std::tuple<int, int, int>>{{701, 70, 20}, {702, 70, 20}, {711, 71, 20}, {721, 72, 21}})
      Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, "
              "codigo_cliente, sequencial_romaneio, situacao, data_emissao, valor_total) VALUES (" +
              std::to_string(nota) + ", 1, " + std::to_string(nota) + ", '1', 'NFE', " + std::to_string(cliente) +
              ", " + std::to_string(romaneio) + ", 'A', SYSDATE, 10)");
  }
  ~NotaEntradaRelacionadosTest() override { F_PesquisaGlobal2 = nullptr; }

  std::string Linhas() {
    std::string linhas;
    const auto q = ConsultaSQL("SELECT NVL(tipo, '-') || ':' || NVL(TO_CHAR(nota_entrada_relacionada), '-') || '/' || "
                               "NVL(TO_CHAR(nota_saida_relacionada), '-') || '/' || NVL(TO_CHAR(sequencial_romaneio), '-') "
                               "|| '/' || NVL(TO_CHAR(valor_rateio), '-') FROM korva_mat.nota_entrada_documentos "
                               "WHERE sequencial_nota_entrada = 1 ORDER BY id_nota_entrada_documento");
    for (q->First(); !q->Eof(); q->Next()) linhas += q->Fields(0).AsString() + ";";
    return linhas;
  }

  // Types into the dialog's field and leaves it, as the user tabbing on.
  static void Digita(Dialogo& f, TDBEdit* campo, const std::string& texto) {
    f.TypeText(campo, texto);
    f.SetActiveControl(f.pc_Notas);
  }

  static void Aba(TF_Nota_Entrada_Detalhe_Novo& d) {
    d.PageControl1->SetActivePage(d.tsDocumentosRelacionados);
    d.PageControl1Change(d.PageControl1);
  }

  // One add in the dialog: `digita` fills the page, then "&Grava"; the messages expected are
  // those the caller set up. The dialog is left without saving when the save refused.
  template <class Digita>
  void Adiciona(TF_Nota_Entrada_Detalhe_Novo& d, Digita digita, bool grava = true) {
    driver_.OnShowModal<Dialogo>([=, this](Dialogo& f) {
      digita(f);
      if (!grava) return;
      try {
        f.B_Grava->Click();
      } catch (const EAbort&) {
      }
      if (f.Visible) {
        driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
        f.B_Sair->Click();
      }
    });
    d.b_addDocumentosRelacionados->Click();
  }

  Owned<TF_PesquisaGlobal2> pesquisa_;
};

TEST_F(NotaEntradaRelacionadosTest, NotaDeEntradaPeloFornecedorENumero) {
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.tsDocumentosRelacionados->TabVisible);
    Aba(d);
    EXPECT_TRUE(d.dbcomboTipo->Enabled);
    Adiciona(d, [](Dialogo& f) {
      // Only the invoice's kind shows its page.
      EXPECT_TRUE(f.ts_nota_entrada->TabVisible);
      EXPECT_FALSE(f.ts_nota_saida->TabVisible);
      EXPECT_FALSE(f.edt_valor_rateio->Visible);
      EXPECT_EQ(f.lbl_empresa_ne->Caption, "Empresa 1");
      Digita(f, f.edt_fornecedor_cliente_ne, "11.111.111/0001-11");
      EXPECT_EQ(f.MainTable->FieldByName("CLIENTE_FORNECEDOR").AsString(), "FORNECEDOR O'BRIEN");
      Digita(f, f.edt_numero_nota_ne, "51");
      EXPECT_EQ(f.nota_entrada_relacionada.AsString(), "3");
      EXPECT_EQ(f.MainTable->FieldByName("ESPECIE").AsString(), "NFE");
    });
    EXPECT_EQ(Linhas(), "E:3/-/-/-;");
    ASSERT_EQ(d.q_DocumentosRelacionados.RecordCount(), 1);
    EXPECT_EQ(d.q_DocumentosRelacionados.FieldByName("TIPO").AsString(), "Entrada");
    EXPECT_EQ(d.q_DocumentosRelacionados.FieldByName("CLIENTE_FORNECEDOR").AsString(), "FORNECEDOR O'BRIEN");
    // With a row the kind and the apportionment mode are fixed.
    EXPECT_FALSE(d.dbcomboTipo->Enabled);
    EXPECT_FALSE(d.checkRateioManual->Enabled);
    // The same invoice again, typed: already related. Number 50 without party: two invoices.
    const struct {
      const char* parte;
      const char* numero;
      const char* mensagem;
    } recusas[] = {
        {"11.111.111/0001-11", "51", "Documento já relacionado!"},
        {"", "50", "Existe mais de uma nota de entrada cadastrada com os parametros informados. \nPor favor, localize "
                   "a nota desejada pelo botão de pesquisa!"},
        {"", "52", "Operação não permitida! Nota Fiscal Cancelada ou Denegada!"},
        {"11.111.111/0001-11", "1", "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser "
                                    "relacionada a ela mesma!"},
        {"", "", "Operação não permitida! Uma nota de entrada deve ser informada!"},
    };
    for (const auto& r : recusas) {
      SCOPED_TRACE(r.numero);
      Adiciona(d, [&, this](Dialogo& f) {
        // The row as earlier lookups may leave it, the focus out of the fields.
        f.SetActiveControl(f.pc_Notas);
        data::DataSet& linha = *f.MainTable;
        linha.FieldByName("CODIGO_FORNECEDOR").SetAsString(r.parte);
        linha.FieldByName("NUMERO_DOCUMENTO").SetAsString(r.numero);
        if (*r.numero != '\0') {
          linha.FieldByName("SERIE").SetAsString("1");
          linha.FieldByName("ESPECIE").SetAsString("NFE");
        }
        driver_.ExpectMessage(r.mensagem, mrOk);
      });
      EXPECT_EQ(Linhas(), "E:3/-/-/-;");
    }
    // Deleting the last row asks, deletes at once and frees the kind again.
    driver_.ExpectMessage("Confirma exclusão do registro?", mrYes);
    d.b_delDocumentosRelacionados->Click();
    EXPECT_EQ(Linhas(), "");
    EXPECT_TRUE(d.dbcomboTipo->Enabled);
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

}  // namespace
}  // namespace korva::test
