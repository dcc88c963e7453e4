// The company's own notes on the demo's returns branch (company 9), each of the origin its sources
// give, rebuilt by the EPEC contingency list's rebuild as they were first written, on either engine:
// Mercado Bom Preço's return (9211) of its recorded customer return ('DS', also of two notes) or,
// without that record, of its inbound items ('ES'); José Pecuarista's cattle purchase (9212, 'ES');
// the return note giving his animal back (9213, 'DE') of its returned material or of its cattle
// items (also of two entries). Numbered as the manager numbers a note it sends, each gives the same
// TX2 after the rebuild, each item once; sent from the manager, the document service's stand-in
// authorises it, its XML valid, and a rebuild then leaves it as it was authorised. The inbound
// notes sent in EPEC are rebuilt and authorised by the EPEC list's "&Resolver" once back in the
// normal mode, with the TX2 their EPEC went with.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "edoc/dialogs/f_edoc_contingencia_epec.h"
#include "edoc/form/gerenciador_demo_fixture.h"
#include "edoc/tx2/montador_tx2_nfe.h"
#include "support/assinatura_conferida.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TF_eDocContingenciaEPEC;

// The customer returns, on the same inbound note, 2 kg of the alcatra of a second note of his (its
// own row of the return, with the inbound item of its material); the first returned item is
// corrected afterwards.
constexpr const char* kDuasNotas =
    "BEGIN "
    "INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, "
    "  sequencial_nota_entrada, sequencial_nota_saida) VALUES (9212, 9211, 9211, 9101); "
    "INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
    "  id_devolucao_cliente_nota, sequencial_produto, quantidade, valor_unitario, peso, codigo_almoxarifado) "
    "  VALUES (9212, 9211, 9212, 2, 1, 42.5, 2.0, 1); "
    "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
    "  codigo_almoxarifado, codigo_natureza_operacao, quantidade, valor_unitario, valor_total, unidade_entrada, "
    "  codigo_situacao_tributaria, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_ipi, "
    "  situacao_tributaria_pis, situacao_tributaria_cofins) "
    "  VALUES (9213, 9211, 102, 1, 1201, 2, 42.5, 85, 'KG', '000', 85, 18, 15.3, '03', '06', '06'); "
    "UPDATE korva_ven.devolucao_cliente_item SET quantidade = 1 WHERE id_devolucao_cliente_item = 9211; "
    "END;";

// The animal goes back as a cattle item of the return, with the note's item of its description.
#define KORVA_GADO                                                                                             \
  "DELETE FROM korva_mat.item_nota_devolucao WHERE sequencial_entrada_devolucao = 9213; "                     \
  "INSERT INTO korva_pec.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, descricao, unidade, "  \
  "  quantidade, valor_unitario, valor_total, situacao_tributaria_icms, situacao_tributaria_ipi) "             \
  "  VALUES (9213, 9213, 'BOVINO VIVO PARA ABATE', 'KG', 450, 10, 4500, '051', '53'); "                        \
  "INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, "   \
  "  quantidade, valor_unitario, valor_total, codigo_unidade_medida, codigo_material, codigo_ncm, "             \
  "  codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, " \
  "  situacao_tributaria_cofins) "                                                                             \
  "  VALUES (9213, 9213, 'BOVINO VIVO PARA ABATE', 450, 10, 4500, 'KG', 9301, '01022990', 5201, '051', '53', " \
  "          '06', '06'); "
constexpr const char* kGado = "BEGIN " KORVA_GADO "END;";
// ... and two animals of it, the return giving back a second inbound note besides the purchase.
constexpr const char* kGadoDeDuasEntradas =
    "BEGIN " KORVA_GADO
    "INSERT INTO korva_pec.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, descricao, unidade, "
    "  quantidade, valor_unitario, valor_total, situacao_tributaria_icms, situacao_tributaria_ipi) "
    "  VALUES (9214, 9213, 'BOVINO VIVO PARA ABATE', 'KG', 300, 10, 3000, '051', '53'); "
    "INSERT INTO korva_mat.entrada_nota_devolucao (sequencial_entrada_devolucao, sequencial_nota_devolucao, "
    "  sequencial_categoria_entrada, data_entrada, sequencial_nota_entrada) VALUES (9214, 9213, 32, TRUNC(SYSDATE), 9211); "
    "UPDATE korva_pec.item_nota_devolucao SET quantidade = 450 WHERE id_item_nota_devolucao = 9213; "
    "END;";
#undef KORVA_GADO

struct Caso {
  const char* nome;
  const char* preparo;  // a block run before the note is written, or ""
  int nota;
  bool entrada;  // an inbound note (else the return note, an outbound one)
  const char* origem;
  int itens;
  const char* totais;  // products, ICMS, total
};

class RegeracaoOrigensDemoTest : public GerenciadorDemoTest {
 protected:
  void SetUp() override {
    GerenciadorDemoTest::SetUp();
    if (IsSkipped()) return;
    form_ = CreateForm<TF_eDoc>();
  }

  std::string IdNota(const Caso& caso) {
    return Valor(caso.entrada ? "SELECT id_nota_fiscal FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
                                    std::to_string(caso.nota)
                              : "SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_nota_saida = " +
                                    std::to_string(caso.nota));
  }
  // What the database writes as the note is issued: the inbound-invoice screen's print, or the
  // return note's issue.
  void Escreve(const Caso& caso) {
    Execute("BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(" + std::to_string(caso.nota) + ", '" +
            (caso.entrada ? "ES" : "DE") + "', 0); END;");
  }
  // The note's TX2 as the manager writes it to send it.
  std::string Tx2(const std::string& id) {
    edoc::TMontadorTX2NFe montador;
    edoc::TNFe nota;
    nota.id_nota = std::stoi(id);
    montador.MontarTX2NFe(nota);
    return nota.NFe.Text();
  }
  // The rebuild the EPEC list runs before it resolves the note.
  void Regera(const std::string& id) {
    Owned<TF_eDocContingenciaEPEC> lista(CreateOwned<TF_eDocContingenciaEPEC>(*form_));
    lista->regerarNFe(std::stod(id));
  }
  // Sends the note alone from the manager.
  void Envia(const std::string& id) {
    driver_.OnShowModal<TF_eDoc>([](TF_eDoc& form) {
      form.btnEnvia->Click();
      form.Close();
    });
    Owned<TF_eDoc> gerenciador(CreateForm<TF_eDoc>());
    gerenciador->gerenciarNFe(std::stoi(id));
  }
  // The note's totals and items as its rows hold them.
  std::string Linhas(const std::string& id) {
    return Valor("SELECT origem || '|' || valor_produtos || '|' || valor_icms || '|' || valor_total || '|' || "
                 "(SELECT COUNT(*) FROM korva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal) "
                 "FROM korva_nfe.nota_fiscal n WHERE id_nota_fiscal = " + id);
  }
};

TEST_P(RegeracaoOrigensDemoTest, EachOwnNoteIsRebuiltAsFirstWrittenAndAuthorisedAsSuchThenLeftAsAuthorised) {
  const Caso casos[] = {
      {"a customer's recorded return", "", 9211, true, "DS", 1, "279,6|50,33|279,6"},
      {"a customer's recorded return of two notes", kDuasNotas, 9211, true, "DS", 2, "364,6|65,63|364,6"},
      {"a return without its customer's record", "DELETE FROM korva_ven.devolucao_cliente_item", 9211, true, "ES", 1,
       "279,6|50,33|279,6"},
      {"a producer's purchase", "", 9212, true, "ES", 1, "4500|0|4500"},
      {"the return of the animal's material", "", 9213, false, "DE", 1, "4500|0|4500"},
      {"the return of the animal as cattle", kGado, 9213, false, "DE", 1, "4500|0|4500"},
      {"the return of two animals of two entries", kGadoDeDuasEntradas, 9213, false, "DE", 2, "7500|0|7500"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    database_.StartTransaction();
    if (*caso.preparo) Execute(caso.preparo);
    Escreve(caso);
    const std::string id = IdNota(caso);
    const std::string escrita = std::string(caso.origem) + "|" + caso.totais + "|" + std::to_string(caso.itens);
    EXPECT_EQ(Linhas(id), escrita);
    // Taken for sending in EPEC, as the contingency list finds it: numbered, with its key.
    Execute("UPDATE korva_nfe.nota_fiscal SET forma_emissao = 4, situacao = 'P' WHERE id_nota_fiscal = " + id);
    const std::string primeira = Tx2(id);
    Regera(id);
    EXPECT_EQ(Linhas(id), escrita);
    EXPECT_EQ(Tx2(id), primeira);
    database_.Rollback();
  }
}

TEST_P(RegeracaoOrigensDemoTest, EachOriginRebuiltIsAuthorisedValidAndARebuildThenLeavesItAsAuthorised) {
  // The purchase before the return that names its key; each note rebuilt in typing, then sent.
  const Caso casos[] = {
      {"a customer's recorded return", "", 9211, true, "DS", 1, "279,6|50,33|279,6"},
      {"a producer's purchase", "", 9212, true, "ES", 1, "4500|0|4500"},
      {"the return of the animal as cattle", kGado, 9213, false, "DE", 1, "4500|0|4500"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    if (*caso.preparo) Execute(caso.preparo);
    Escreve(caso);
    const std::string id = IdNota(caso);
    Regera(id);
    // An outbound note goes on to its receivables' boletos: the return has none.
    if (!caso.entrada) driver_.ExpectMessage("Não há boletos a serem impressos!", mrOk);
    Envia(id);
    const std::string chave = Valor("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + id);
    EXPECT_EQ(Valor("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + id), "A");
    ASSERT_EQ(chave.size(), 44u);
    const std::string proc = ArquivoServico(chave + "-procNFe.xml");
    EXPECT_EQ(ProcNFeRecusado(proc), "") << proc;
    // The rebuild leaves the authorised note as it was sent.
    const std::string linhas = Linhas(id);
    EXPECT_EQ(linhas, std::string(caso.origem) + "|" + caso.totais + "|" + std::to_string(caso.itens));
    const std::string autorizada = Tx2(id);
    Execute("UPDATE korva_mat.item_entrada SET valor_unitario = valor_unitario + 1");
    Execute("UPDATE korva_ven.devolucao_cliente_item SET valor_unitario = valor_unitario + 1");
    Execute("UPDATE korva_pec.item_nota_devolucao SET valor_unitario = valor_unitario + 1");
    Regera(id);
    EXPECT_EQ(Linhas(id), linhas);
    EXPECT_EQ(Tx2(id), autorizada);
  }
  // The inbound notes took the keys they were authorised with.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_mat.nota_entrada e, korva_nfe.nota_fiscal n "
                  " WHERE e.sequencial_nota_entrada IN (9211, 9212) AND n.id_nota_fiscal = e.id_nota_fiscal "
                  "   AND e.chave_acesso_nfe = n.chave_acesso"),
            "2");
}

TEST_P(RegeracaoOrigensDemoTest, TheInboundNotesSentInEPECAreRebuiltAndAuthorisedByTheEPECListsResolver) {
  const Caso casos[] = {
      {"a customer's recorded return", "", 9211, true, "DS", 1, "279,6|50,33|279,6"},
      {"a producer's purchase", "", 9212, true, "ES", 1, "4500|0|4500"},
  };
  auto passo = [](TForm& form, FormStep::Action acao, const std::string& nome, const std::string& valor = "") {
    FormStep step;
    step.action = acao;
    step.name = nome;
    step.value = valor;
    PerformFormStep(step, form);
  };
  auto modo = [&](TF_eDoc& form, const std::string& nome, const std::string& aviso) {
    driver_.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?", mrYes);
    driver_.ExpectMessageContaining(aviso, mrOk);
    passo(form, FormStep::Action::Select, "comboModo", nome);
  };
  std::map<std::string, std::string> enviadas;  // id: the TX2 the EPEC went with
  bool emEpec = false;
  for (const Caso& caso : casos) {
    Escreve(caso);
    const std::string id = IdNota(caso);
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      if (!emEpec) modo(form, "EPEC", "Modo de Emissão alterado com sucesso para Contingência EPEC");
      emEpec = true;
      passo(form, FormStep::Action::Type, "ComboBoxMotivoContingencia", "Sefaz do estado fora do ar");
      form.btnEnvia->Click();
      form.Close();
    });
    Owned<TF_eDoc> gerenciador(CreateForm<TF_eDoc>());
    gerenciador->gerenciarNFe(std::stoi(id));
    EXPECT_EQ(Valor("SELECT situacao || '/' || forma_emissao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + id),
              "P/4")
        << caso.nome;
    enviadas[id] = Tx2(id);
  }
  // Back in the normal mode, the clerk resolves them from the EPEC list: rebuilt, then authorised.
  driver_.OnShowModal<TF_eDocContingenciaEPEC>([&](TF_eDocContingenciaEPEC& lista) {
    EXPECT_EQ(lista.Q_Nota.RecordCount(), 2);
    lista.B_Resolver->Click();
    EXPECT_EQ(lista.RichProgresso->Paragraphs().back(), "Processo Concluído");
    lista.Close();
  });
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    modo(form, "Normal", "Modo de Emissão alterado com sucesso para Normal");
    form.btnContingenciaClick(nullptr);
    form.Close();
  });
  Owned<TF_eDoc> gerenciador(CreateForm<TF_eDoc>());
  gerenciador->gerenciarNFe(std::stoi(IdNota(casos[0])));
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const std::string id = IdNota(caso);
    EXPECT_EQ(Linhas(id), std::string(caso.origem) + "|" + caso.totais + "|" + std::to_string(caso.itens));
    EXPECT_EQ(Tx2(id), enviadas[id]);
    const std::string chave = Valor("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + id);
    EXPECT_EQ(Valor("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + id), "A");
    EXPECT_EQ(chave.substr(34, 1), "4");
    const std::string proc = ArquivoServico(chave + "-procNFe.xml");
    EXPECT_EQ(ProcNFeRecusado(proc), "") << proc;
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, RegeracaoOrigensDemoTest, testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         NomeMotor);

}  // namespace
}  // namespace korva::test
