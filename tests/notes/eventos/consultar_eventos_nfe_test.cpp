// The NF-e event consult: reading the store's answer, recording each event once, the selection
// buttons and the saving of the selected events' XML files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "notes/eventos/eventos_nfe_resposta.h"
#include "notes/eventos/f_consultar_eventos_nfe.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/os/shell.h"
#include "support/fakes/document_service_fake.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

// Drives the NF-e event consult at two levels: the pure readers of the store's answer, called with
// literal text, and the form, run against an in-process document service and a fixture database.
// In the form tests this key ties the pieces together. It is stored on the note, it is the key
// under which the services hold their events, it appears in the query sent to them and it begins
// the name of the saved XML file. A change made in one of those places alone would make the lookup
// find nothing.
const std::string kChave = "42260312345678000190550010000001231000001234";

// Events are taken from the odd lines, so the "x" and "y" lines of the first case produce nothing.
// Empty fields are dropped before the positions are assigned. In the third case the missing
// protocol therefore makes "AUTORIZADA" the protocol and "<a/>" the reason; the expected values
// pin that shift.
TEST(EventosNFeResposta, LeSoAsLinhasImparesECortaOsCampos) {
  struct Caso {
    std::string resposta;
    size_t eventos;
    std::string tipo, protocolo, situacao, motivo;
  };
  const Caso casos[] = {
      // Four lines: events on lines one and three.
      {"7|2026-03-18 10:20:30|Autorização|135260000001|AUTORIZADA|Autorizado o uso|<a/>|\r\nx\r\n"
       "9|2026-03-19|Cancelamento|135260000002|HOMOLOGADO|Evento registrado|<b/>|\r\ny\r\n",
       2, "Autorização", "135260000001", "AUTORIZADA", "Autorizado o uso"},
      // One line: one event.
      {"7|2026-03-18|Autorização|135260000001|AUTORIZADA|Autorizado o uso||", 1, "Autorização", "135260000001",
       "AUTORIZADA", "Autorizado o uso"},
      // An empty protocol is dropped: situation, reason and XML move one field to the left.
      {"7|2026-03-18|Autorização||AUTORIZADA|Autorizado o uso|<a/>|", 1, "Autorização", "AUTORIZADA",
       "Autorizado o uso", "<a/>"},
  };
  for (const Caso& caso : casos) {
    const auto eventos = notes::LeEventosNFe(caso.resposta, '|');
    // Stops here on a wrong count, because the lines below index eventos[0].
    ASSERT_EQ(eventos.size(), caso.eventos) << caso.resposta;
    EXPECT_EQ(eventos[0].handle, 7);
    EXPECT_EQ(eventos[0].dataHora, EncodeDate(2026, 3, 18)) << "the time part is dropped";
    EXPECT_EQ(eventos[0].tipo, caso.tipo);
    EXPECT_EQ(eventos[0].protocolo, caso.protocolo);
    EXPECT_EQ(eventos[0].situacao, caso.situacao);
    EXPECT_EQ(eventos[0].motivo, caso.motivo);
  }
  // The second event comes from line three of the answer, which shows that the "x" line was
  // skipped and not read as an event.
  EXPECT_EQ(notes::LeEventosNFe(casos[0].resposta, '|')[1].handle, 9);
}

TEST(EventosNFeResposta, AspasProtegemODelimitadorECdataSaiDoXml) {
  // The quotes stay in the field and shield the delimiter inside them, so 'b|c' is one field. The
  // empty field between "d|e" and f disappears, which leaves four fields.
  EXPECT_EQ(notes::ExtraiCampos("a|'b|c'|\"d|e\"||f", '|'),
            (std::vector<std::string>{"a", "'b|c'", "\"d|e\"", "f"}));
  // The CDATA wrapper is removed, and what it held becomes the event's XML.
  const auto eventos = notes::LeEventosNFe("1|2026-01-02|CCe|1|OK|ok|<![CDATA[<x>ç</x>]]>|", '|');
  ASSERT_EQ(eventos.size(), 1u);
  // The XML is kept in the system code page: "ç" is one byte.
  EXPECT_EQ(std::string(eventos[0].xml.begin(), eventos[0].xml.end()), "<x>\xE7</x>");
  EXPECT_THROW(notes::LeEventosNFe("abc|2026-01-02|CCe|", '|'), std::exception);
}

// Covers a date in day-first order, a date with the right shape but month 13 and day 45, and a
// handle that is not a number. The message quotes the whole value received, with its time part, so
// the offending field can be found in the answer.
TEST(EventosNFeResposta, UmCampoIlegivelENomeadoComOValorRecebido) {
  const struct {
    std::string linha, mensagem;
  } casos[] = {
      {"7|29/12/2026 10:00:00|Autorização|1|AUTORIZADA|ok||",
       "O campo datahoraevento do evento da NF-e não é uma data aaaa-mm-dd: '29/12/2026 10:00:00'"},
      {"7|2026-13-45 10:00:00|Autorização|1|AUTORIZADA|ok||",
       "O campo datahoraevento do evento da NF-e não é uma data aaaa-mm-dd: '2026-13-45 10:00:00'"},
      {"sete|2026-03-18|Autorização|1|AUTORIZADA|ok||", "O campo handle do evento da NF-e não é um número: 'sete'"},
  };
  for (const auto& caso : casos) {
    try {
      notes::LeEventosNFe(caso.linha, '|');
      // Reached when the line was read without an exception, which is a failure for each of these
      // cases.
      ADD_FAILURE() << caso.linha;
    } catch (const EConvertError& erro) {
      EXPECT_EQ(erro.what(), caso.mensagem);
    }
  }
}

class ConsultarEventosNFeTest : public ::testing::Test {
 protected:
  ConsultarEventosNFeTest() {
    // The company comes first, because the session call, the parameters and the note below all use
    // its code 1.
    db_.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc) "
                "VALUES (1, 'Korva Carnes', '12.345.678/0001-90')");
    db_.Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
    // Points the consult at the fake service through the port that service_ really has. Members
    // are built before the constructor's body runs, so the port is already known here.
    db_.Execute("INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_delimitador, xml_host, xml_porta, xml_grupo, "
                "xml_usuario, xml_senha) VALUES (1, '|', '127.0.0.1', '" +
                std::to_string(service_.Port()) + "', 'ARMAZEM', 'leitor', 's3cr3t')");
    db_.Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, situacao, "
                "numero_documento, chave_acesso, valor_total, numero_protocolo, usuario_criacao) VALUES (50, 1, 1, "
                "'A', 123, '" + kChave + "', 1234.5, '135260000001', 'ANA')");
    // The two events differ where the tests need it: handle 7 has a time and an XML, handle 9 has
    // a date without time and an empty XML. The row counts and the export test rely on this.
    service_.SetEventos(kChave, {{7, "2026-03-18 10:20:30", "Autorização de Uso", "135260000001", "AUTORIZADA",
                                  "Autorizado o uso da NF-e", "<procEventoNFe>a</procEventoNFe>"},
                                 {9, "2026-03-19", "Carta de Correção", "135260000002", "HOMOLOGADO",
                                  "Evento registrado e vinculado a NF-e", ""}});
  }

  Variant Scalar(const std::string& sql) { return db_.Scalar(sql); }

  // Opens the consult of note 50 and plays `usuario` on it, then closes it.
  template <typename Usuario>
  void Consulta(Usuario usuario) {
    bool mostrado = false;
    // The handler has to be in place before ConsultaEventosNFe shows the form. A failed ASSERT
    // inside `usuario` leaves just that lambda, so the click that closes the form still happens.
    driver_.OnShowModal<notes::TF_Consultar_Eventos_NFe>([&](notes::TF_Consultar_Eventos_NFe& form) {
      mostrado = true;
      usuario(form);
      form.B_Visualiza->Click();
    });
    Owned<notes::TF_Consultar_Eventos_NFe> form = CreateForm<notes::TF_Consultar_Eventos_NFe>();
    form->ConsultaEventosNFe(50);
    // Without this check a form that never appeared would let the test pass, since the
    // expectations inside `usuario` would not have run.
    EXPECT_TRUE(mostrado);
  }

  FixtureDatabase db_;
  DocumentServiceFake service_;
  TestDriver driver_;
  // Collects exceptions raised while the form runs; tests read its messages after the form is
  // closed.
  ExceptionRecorder erros_;
  TempDir pasta_;
};

TEST_F(ConsultarEventosNFeTest, LocalizarRegistraCadaEventoUmaVez) {
  Consulta([&](notes::TF_Consultar_Eventos_NFe& form) {
    EXPECT_EQ(form.Caption, "Consultar Eventos NF-e");
    // The stored 1234.5 is shown with a thousands point, a decimal comma and two places.
    EXPECT_EQ(form.DBTextValor->DisplayText(), "1.234,50");
    EXPECT_EQ(form.cxGridEventos->RowCount(), 0) << "events are fetched only when asked";
    // B_Imprime is the button that fetches the events. The second click further down fetches the
    // same two again and must add neither grid rows nor table rows.
    form.B_Imprime->Click();
    ASSERT_EQ(form.cxGridEventos->RowCount(), 2);
    EXPECT_EQ(form.cxGridEventos->CellText(0, 1), "18/03/2026");
    EXPECT_EQ(form.cxGridEventos->CellText(1, 2), "Carta de Correção");
    form.B_Imprime->Click();
    EXPECT_EQ(form.cxGridEventos->RowCount(), 2);
  });
  // The streamed front() is evaluated only when the expectation fails, that is, when there is a
  // message to read, so an empty list does no harm here.
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_nfe.nota_fiscal_eventos").AsInteger(), 2);
  // handle_edoc keeps the handle the store gave, which is how a row in the table is matched to its
  // event.
  EXPECT_EQ(Scalar("SELECT protocolo FROM korva_nfe.nota_fiscal_eventos WHERE handle_edoc = 9").AsString(),
            "135260000002");
  // The store's login goes in the cookie.
  const auto pedidos = service_.Requests();
  ASSERT_FALSE(pedidos.empty());
  // The last request must ask for the events view and filter it by this note's key.
  EXPECT_NE(pedidos.back().query.find("Visao=TspdVWEventos&Filtro=chavenota=" + kChave), std::string::npos);
}

// The export writes one file for each selected event that has an XML, then offers to open the
// folder.
TEST_F(ConsultarEventosNFeTest, BaixarXmlGravaOsSelecionadosComXml) {
  Consulta([&](notes::TF_Consultar_Eventos_NFe& form) {
    form.B_Imprime->Click();
    // Nothing selected: no file, nothing said.
    driver_.ExpectFolder(pasta_.Path().string());
    form.B_Exportar->Click();
    EXPECT_TRUE(std::filesystem::is_empty(pasta_.Path()));

    // Selection as first/second row: all gives 1/1, invert 0/0, the click on row 0 gives 1/0,
    // invert 0/1, and invert again 1/0.
    form.b_SelecionarTodos->Click();
    form.b_InverterSelecao->Click();
    form.cxGridEventos->ClickCheck(0, form.cxGridEventosCheck);
    form.b_InverterSelecao->Click();
    form.b_InverterSelecao->Click();  // back to only the first
    driver_.ExpectFolder(pasta_.Path().string());
    driver_.ExpectMessage("Arquivos salvos na pasta selecionada. Deseja abrir a pasta?", mrYes);
    // Must exist before the export click: the Yes scripted above opens the folder, and the
    // recorder captures that call for the check below.
    os::ScopedShellRecorder shell;
    form.b_SelecionarTodos->Click();  // the second has no XML: only the first is written
    form.B_Exportar->Click();
    ASSERT_EQ(shell.Calls().size(), 1u);
    EXPECT_EQ(shell.Calls()[0].path, pasta_.Path().string());
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  // The file name ends in the row's database id, so it has to be read back. Handle 7 is the event
  // with an XML.
  const double id = Scalar("SELECT id_nota_fiscal_eventos FROM korva_nfe.nota_fiscal_eventos WHERE handle_edoc = 7")
                        .AsDouble();
  const std::string arquivo = pasta_.File(kChave + "_Autorização de Uso_" + FormatFloat("0", id) + ".xml");
  // Binary mode, so that the content is compared byte for byte without line-end translation.
  std::ifstream entrada(arquivo, std::ios::binary);
  ASSERT_TRUE(entrada) << arquivo;
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(entrada), {}), "<procEventoNFe>a</procEventoNFe>");
  // One file in the folder proves that the selected event without an XML did not leave an empty
  // file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta_.Path()), {}), 1);
}

TEST_F(ConsultarEventosNFeTest, AAutorizacaoQueOServicoGuardouERegistradaComASuaData) {
  // The store's own events of a note it authorised (the fixture's service has scripted ones).
  services::DocumentService servico;
  // Moves the consult from the fixture's fake to this local service, which has its own port.
  db_.Execute("UPDATE korva_nfe.parametros SET xml_porta = '" + std::to_string(servico.Port()) + "'");
  services::DocumentAnswer autorizada;
  autorizada.protocolo = "135260000001";
  autorizada.situacao = "AUTORIZADA";
  autorizada.xmotivo = "Autorizado o uso da NF-e";
  // Given day first, an order that LeEventosNFe refuses. The row must still end up with 29
  // December 2026, so day and month may not be swapped or rejected on the way.
  autorizada.dtAutorizacao = "29/12/2026 10:15:30";
  servico.Responder(kChave, autorizada);
  Consulta([&](notes::TF_Consultar_Eventos_NFe& form) { form.B_Imprime->Click(); });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Scalar("SELECT TO_CHAR(data_hora, 'dd/mm/yyyy') || ' ' || protocolo FROM korva_nfe.nota_fiscal_eventos")
                .AsString(),
            "29/12/2026 135260000001");
}

// Goes through four failures in turn: no group configured, no events, login refused and an HTTP
// error. Each step first undoes the setting broken by the step before, otherwise the earlier
// message would come up again.
TEST_F(ConsultarEventosNFeTest, FalhasTerminamOLocalizarSemGravar) {
  db_.Execute("UPDATE korva_nfe.parametros SET xml_grupo = NULL");
  driver_.ExpectMessage("Atenção! Grupo não configurado!", mrOk);
  Consulta([&](notes::TF_Consultar_Eventos_NFe& form) { form.B_Imprime->Click(); });

  db_.Execute("UPDATE korva_nfe.parametros SET xml_grupo = 'ARMAZEM'");
  service_.SetEventos(kChave, {});
  driver_.ExpectMessage("Nenhum registro encontrado.", mrOk);
  Consulta([&](notes::TF_Consultar_Eventos_NFe& form) { form.B_Imprime->Click(); });

  // The service now expects another group while the parameters still say ARMAZEM, so the login is
  // refused and the store's own exception text is shown.
  service_.SetCredenciais("OUTRO", "leitor", "s3cr3t");
  driver_.ExpectMessageContaining("Ocorreu um erro ao executar consulta: \"EXCEPTION|EspdManLoginException", mrOk);
  Consulta([&](notes::TF_Consultar_Eventos_NFe& form) { form.B_Imprime->Click(); });

  // An error status is told in Portuguese, naming the service; its status line is the server's.
  service_.SetCredenciais("ARMAZEM", "leitor", "s3cr3t");
  // Replaces the answer of the consult's address with status 502. The expected message gives the
  // status number but leaves out the server's "Bad Gateway".
  service_.Server().On("GET", "/ManagerAPIWeb/nfe/consulta", services::HttpReply::Text("Bad Gateway", 502));
  driver_.ExpectMessage("Erro ao executar consulta:O serviço de documentos eletrônicos (Manager eDoc) respondeu com "
                        "erro (HTTP 502)",
                        mrOk);
  Consulta([&](notes::TF_Consultar_Eventos_NFe& form) { form.B_Imprime->Click(); });
  // The failures are reported by messages and do not escape as exceptions, and none of the four
  // attempts may leave an event row.
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_nfe.nota_fiscal_eventos").AsInteger(), 0);
}

}  // namespace
}  // namespace korva::test
