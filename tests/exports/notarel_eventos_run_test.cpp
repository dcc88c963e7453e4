// The issued-notes list's "Carta de correção" and "Eventos" played through the shipped libnotarel.so with korva-host
// run: the consult of the note's NF-e shows the events recorded for it and saves the selected
// event's XML into a folder. "Localizar" fetches the note's events from the store of the host's
// company (its session's company) and records the ones not recorded yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "services/edoc/document_service.h"
#include "services/edoc/esquemas_xml.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// Runs the two event windows of an issued NF-e against an in-process document service and a seeded
// database, then checks what was left in the tables, in the exported files and in the service's
// mail record. This access key ties the sides together: the service files its events and answers
// under it, the seeded NF-e carries it, and the exported file names start with it. In both tests
// the service has to exist before the inserts, because its port goes into the company's parameters
// and is how the host finds it.
const std::string kChave = "42260312345678000190550010000001231000001234";

TEST(NotarelEventosRunTest, EventosDaNFeMostradosEXmlBaixado) {
  // The store holds the authorisation already recorded and a correction letter not recorded yet.
  services::DocumentService servico;
  // The first number of each event is its handle. Handle 7 also goes into the database below,
  // while 9 is known only to the service, so the run must tell a recorded event from a new one.
  // The two XML bodies differ by one letter, which is enough to show later that each file received
  // its own event's content.
  servico.SetEventos(kChave, {{7, "2026-03-18 10:20:30", "Autorização de Uso", "135260000001", "AUTORIZADA",
                               "Autorizado o uso da NF-e", "<procEventoNFe>a</procEventoNFe>"},
                              {9, "2026-03-19 08:00:00", "Carta de Correção", "135260000002", "HOMOLOGADO",
                               "Evento registrado e vinculado a NF-e", "<procEventoNFe>b</procEventoNFe>"}});
  // The database must outlive the run, since the last check queries it after the host has closed.
  test::HostDatabase db(false);
  // Issued note 1 points to NF-e 50, which carries the shared key, and event row 100 hangs on that
  // NF-e with handle 7. The last row fills the xml_ columns of the parameters with the loopback
  // address and the port the service is listening on. That port is known only at run time, which
  // is why the statement is put together from pieces.
  for (const std::string& sql : {
           std::string("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cgc) "
                       "VALUES (1, 'Korva Carnes', 'SC', '12.345.678/0001-90')"),
           std::string("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)"),
           std::string("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)"),
           std::string("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')"),
           std::string("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (100, 'Açougue Xaxim', 1)"),
           std::string("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf, cidade, id_entidade) "
                       "VALUES (10, 'Açougue Xaxim', 'SC', 'Xaxim', 100)"),
           std::string("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) "
                       "VALUES (1, 'Venda', 'S')"),
           std::string("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, situacao, "
                       "numero_documento, chave_acesso, valor_total) VALUES (50, 1, 1, 'A', 1, '" + kChave + "', 300)"),
           std::string("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, situacao, "
                       "data_emissao, data_saida, codigo_cliente, origem, especie, serie, codigo_indice, "
                       "sequencial_categoria_pedido, id_nota_fiscal, valor_total) VALUES (1, 1, 1, 'I', TRUNC(SYSDATE), "
                       "TRUNC(SYSDATE), 10, 'A', 'NF', '1', 1, 1, 50, 300)"),
           std::string("INSERT INTO korva_nfe.nota_fiscal_eventos (id_nota_fiscal_eventos, id_nota_fiscal, "
                       "handle_edoc, data_hora, tipo, protocolo, situacao, motivo, xml) VALUES (100, 50, 7, "
                       "TO_DATE('18/03/2026', 'DD/MM/YYYY'), 'Autorização de Uso', '135260000001', 'AUTORIZADA', "
                       "'Autorizado o uso da NF-e', '<procEventoNFe>a</procEventoNFe>')"),
           std::string("INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_delimitador, xml_host, xml_porta, "
                       "xml_grupo, xml_usuario, xml_senha) VALUES (1, '|', '127.0.0.1', '" +
                       std::to_string(servico.Port()) + "', 'ARMAZEM', 'leitor', 's3cr3t')"),
       })
    db.Sql(sql);
  // The export goes to a temporary folder, whose path is put into the script below, so the files
  // checked afterwards are ones this run wrote.
  test::TempDir pasta;
  // The grid count is checked on both sides of the fetch. It shows 1 from the database when the
  // window opens, and 2 after B_Imprime brings in handle 9. Had handle 7 been added again, the
  // count would be 3. All events are selected before the export so that both files are written.
  // The folder line answers the folder choice, and the message line answers no to the offer to
  // open it.
  auto run = db.Run(test::NotarelLibrary(), "Ex_F_NotasFiscais",
                    "form TF_NotasFiscais\n"
                    "check CkbEmEmissao on\n"
                    "check CkbEmitidas on\n"
                    "check CkbCanceladas on\n"
                    "check CkbDenegadas on\n"
                    "click B_Localiza\n"
                    "grid DBGrid1 row 1\n"
                    "click btnEventos\n"
                    "form TF_Consultar_Eventos_NFe\n"
                    "expect cxGridEventos = 1\n"
                    "click B_Imprime\n"
                    "expect cxGridEventos = 2\n"
                    "click b_SelecionarTodos\n"
                    "click B_Exportar\n"
                    "folder " + pasta.Path().string() + "\n"
                    "message no Arquivos salvos na pasta selecionada. Deseja abrir a pasta?\n"
                    "click B_Visualiza\n"
                    "form TF_NotasFiscais\n"
                    "close\n");
  // The file and table checks below mean nothing if the script broke off, so a non-zero exit code
  // ends the test.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_Consultar_Eventos_NFe"), std::string::npos) << run.output;
  // The file name is made of the access key, the event type and the event's row id. The 100 is the
  // id_nota_fiscal_eventos inserted above. Binary mode keeps the bytes as written, with no
  // line-end conversion on any platform.
  std::ifstream xml(pasta.File(kChave + "_Autorização de Uso_100.xml"), std::ios::binary);
  // Without this stop, a missing file would read as an empty string and the content check would
  // hide the real cause.
  ASSERT_TRUE(xml) << run.output;
  // The stream-buffer iterator copies every character up to the end of the file, including white
  // space that formatted reading would skip. The empty braces stand for the end iterator.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(xml), {}), "<procEventoNFe>a</procEventoNFe>");
  // The new event's row was created during the run and got id 1, so its file ends in _1 and not in
  // the handle 9.
  std::ifstream carta(pasta.File(kChave + "_Carta de Correção_1.xml"), std::ios::binary);
  ASSERT_TRUE(carta) << run.output;
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(carta), {}), "<procEventoNFe>b</procEventoNFe>");
  // Sorting by handle puts the two rows next to each other in a known order, so a single search
  // text covers both and the line break between them. Handle 9 can be in the table only if the
  // fetch stored it.
  EXPECT_NE(db.Sql("SELECT handle_edoc, tipo FROM korva_nfe.nota_fiscal_eventos ORDER BY handle_edoc")
                .find("7\tAutorização de Uso\n9\tCarta de Correção"),
            std::string::npos);
}

// A correction letter typed on the list's note: the document service registers it, the letter is
// stored with the service's protocol and mailed to the recipient's billing address.
TEST(NotarelEventosRunTest, CartaDeCorrecaoEnviadaEGravada) {
  // The service plays the authority's side and also keeps the mails it was asked to send, which
  // the end of the test inspects.
  services::DocumentService servico;
  services::DocumentAnswer autorizada;
  autorizada.protocolo = "135260000001";
  autorizada.cstat = "100";
  autorizada.xmotivo = "Autorizado o uso da NF-e";
  autorizada.situacao = "AUTORIZADA";
  // The answer is filed under the note's key, so the service already knows this NF-e as authorised
  // when the letter for it arrives.
  servico.Responder(kChave, autorizada);
  test::HostDatabase db(false);
  // The recipient is reached through entity 100: the NF-e names it in id_entidade_dest, and its FA
  // address is the one the mail check expects. The state row gives SC the authority code 42, the
  // same number the NF-e holds in uf. Unlike the test above, the connection data goes into the
  // edoc_ columns, again with the service's own port.
  for (const std::string& sql : {
           std::string("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cgc) "
                       "VALUES (1, 'Korva Carnes', 'SC', '12.345.678/0001-90')"),
           std::string("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)"),
           std::string("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)"),
           std::string("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')"),
           std::string("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (100, 'Açougue Xaxim', 1)"),
           std::string("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                       "VALUES (1, 100, 'FA', 'fiscal@xaxim.com.br')"),
           std::string("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf, cidade, id_entidade) "
                       "VALUES (10, 'Açougue Xaxim', 'SC', 'Xaxim', 100)"),
           std::string("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) "
                       "VALUES (1, 'Venda', 'S')"),
           std::string("INSERT INTO korva_mat.estado (uf, descricao, codigo_orgao_sefaz, fuso_horario) "
                       "VALUES ('SC', 'Santa Catarina', 42, '-03:00')"),
           std::string("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, situacao, "
                       "numero_documento, chave_acesso, valor_total, id_entidade_dest, uf) VALUES (50, 1, 1, 'A', 1, '" +
                       kChave + "', 300, 100, 42)"),
           std::string("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, situacao, "
                       "data_emissao, data_saida, codigo_cliente, origem, especie, serie, codigo_indice, "
                       "sequencial_categoria_pedido, id_nota_fiscal, valor_total) VALUES (1, 1, 1, 'I', TRUNC(SYSDATE), "
                       "TRUNC(SYSDATE), 10, 'A', 'NF', '1', 1, 1, 50, 300)"),
           std::string("INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_delimitador, edoc_host, edoc_porta, "
                       "edoc_grupo, edoc_usuario, edoc_senha) VALUES (1, '|', '127.0.0.1', '" +
                       std::to_string(servico.Port()) + "', 'KORVA', 'fiscal', 's3cr3t')"),
       })
    db.Sql(sql);
  // The shared helper builds the script from the situation filters to tick and the text of the
  // letter. The same text is searched for in the table and in the mailed XML below, so the three
  // must be changed together.
  auto run = db.Run(test::NotarelLibrary(), "Ex_F_NotasFiscais",
                    test::CartaCorrecaoNaPrimeiraNota("check CkbEmEmissao on\n"
                                                      "check CkbEmitidas on\n"
                                                      "check CkbCanceladas on\n"
                                                      "check CkbDenegadas on\n",
                                                      "Peso líquido correto: 300 kg"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The protocol is issued during the run, so only its length is compared. At 15 characters it
  // also cannot be the 12-character protocol of the authorisation set up above. The last column
  // turns the mail's user mark into 1 when it is filled, so the check needs no user name.
  const std::string carta = db.Sql(
      "SELECT sequencial_evento, texto_correcao, LENGTH(numero_protocolo), usuario_ultimo_email IS NOT NULL "
      "FROM korva_nfe.nota_fiscal_cce");
  // The leading 1 is the sequence number of the note's first letter. The accented text has to come
  // back unchanged from the form, through the service, to the table.
  EXPECT_NE(carta.find("1\tPeso líquido correto: 300 kg\t15\t1"), std::string::npos) << carta;
  // Comparing the whole list also catches a second mail or one sent to another address, which a
  // mere search for the address would let through.
  EXPECT_EQ(servico.EmailsEnviados(), std::vector<std::string>{"fiscal@xaxim.com.br"});
  // The recipient receives the letter as the authority registered it, with its print.
  ASSERT_EQ(servico.Emails().size(), 1u);
  // Taking the first element relies on the size assertion just before it, since indexing an empty
  // vector is undefined.
  const services::EmailEnviado email = servico.Emails()[0];
  EXPECT_EQ(email.documento, "CCE");
  // The validator returns its complaint as text, and an empty text means the document fits the
  // schema. Comparing the text, and not a flag, puts the complaint into the failure message. The
  // schema named is the one for the processed letter, the form in which it goes to the recipient.
  EXPECT_EQ(services::EsquemaXml::De(services::PastaEsquemasNFe() + "/procCCeNFe_v1.00.xsd").Valida(email.evento), "");
  EXPECT_NE(email.evento.find("<xCorrecao>Peso líquido correto: 300 kg</xCorrecao>"), std::string::npos);
  // With a start position of 0, rfind can match only at the very beginning, so the line tests that
  // the attachment starts with the PDF signature.
  EXPECT_EQ(email.pdf.rfind("%PDF", 0), 0u);
}

}  // namespace
}  // namespace korva
