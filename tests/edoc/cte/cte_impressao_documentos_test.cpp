// The companion documents of the selected CT-e ("Documentos" of the CT-e page): the kinds the
// CT-e have offered ticked, the contract and declarations merged one document each with the
// CT-e's data handed under IN-list 17 (by LibreOffice, one process for the run), the freight
// letter and the fuelling sheet printed by the CT-e pages, and the refusals before anything is
// printed.
#include <filesystem>

#include "edoc/cte/cte_fixture.h"
#include "edoc/documentos/f_edoc_impressao_documentos.h"
#include "frame/korva_clausula_in.h"
#include "edoc/manager/edoc_form.h"
#include "frame/print_forms/preview.h"
#include "platform/os/shell.h"
#include "platform/print/printers.h"
#include "platform/print/report_page.h"
#include "support/cups_queue.h"
#include "support/office_children.h"
#include "support/process.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TF_eDocImpressaoDocumentos;
using edoc::TGerenciadorCTe;

constexpr const char* kConcluido = "Processo Concluído!";

// The first line of a document's text, as pdftotext reads its PDF.
std::string PrimeiraLinha(const std::string& pdf) {
  const std::string texto = RunProcess({"/usr/bin/pdftotext", pdf, "-"}).output;
  return texto.substr(0, texto.find('\n'));
}

// The first line of each model document the run showed, in the order shown.
std::vector<std::string> Textos(const os::ScopedShellRecorder& shell) {
  std::vector<std::string> textos;
  for (const auto& chamada : shell.Calls()) textos.push_back(PrimeiraLinha(chamada.path));
  return textos;
}

class CTeImpressaoDocumentosTest : public CTeFixture {
 protected:
  CTeImpressaoDocumentosTest() {
    for (const char* sql : {
             "INSERT INTO korva.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (1, 1)",
             "INSERT INTO korva.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (2, 2)",
             "INSERT INTO korva.grupo_documento_usuario (id_grupo_documento, usuario) SELECT 1, TRIM(USER) FROM dual",
             "INSERT INTO korva.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (2, 'OUTRO')",
             // The subcontracted carrier, and a trip handed to it.
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa, cpf_cnpj) "
             "VALUES (503, 'Transportes Terceiro Ltda', 1, '55666777000149')",
             "INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade) VALUES (1, 503)",
             "INSERT INTO korva_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente, subcontratacao, "
             "subcontratado_id_entidade) VALUES (30, 1, 500, 1, 503)",
             "INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem) VALUES (31, 30)",
             "UPDATE korva_ven.parametros SET id_modelo_documento_contrato = 20 WHERE codigo_empresa = 1",
             // The sender pays the freight (tomador_papel 0) and asks for two declarations.
             "INSERT INTO korva_ven.documentos_transportadora (id_documentos_transportadora, codigo_empresa, "
             "id_entidade, id_modelo_documento) VALUES (1, 1, 501, 21)",
             "INSERT INTO korva_ven.documentos_transportadora (id_documentos_transportadora, codigo_empresa, "
             "id_entidade, id_modelo_documento) VALUES (2, 1, 501, 22)",
             "INSERT INTO korva_ven.documentos_transportadora (id_documentos_transportadora, codigo_empresa, "
             "id_entidade, id_modelo_documento) VALUES (3, 1, 501, 23)",
         })
      Execute(sql);
    Modelo(20, "contrato.txt", "Contrato do CT-e <<NUMERO>> com <<TERCEIRO>>", 1);
    Modelo(21, "declaracao.txt", "Declaração A do CT-e <<NUMERO>>", 1);
    Modelo(22, "seguro.txt", "Declaração B do CT-e <<NUMERO>>", 1);
    Modelo(23, "oculta.txt", "De outro grupo", 2);
  }

  // A plain-text model whose query reads the CT-e of IN-list 17.
  void Modelo(int id, const std::string& arquivo, const std::string& modelo, int pasta) {
    database_->Connection().Execute(
        "INSERT INTO korva.modelo_documento (id_modelo_documento, descricao, tipo, nome_arquivo, modelo, "
        "id_grupo_documento_pasta) VALUES (:id, :arquivo, 'D', :arquivo, :modelo, :pasta)",
        {{"ID", Variant(id)},
         {"ARQUIVO", Variant(arquivo)},
         {"MODELO", Variant(Bytes(modelo.begin(), modelo.end()))},
         {"PASTA", Variant(pasta)}});
    Execute("INSERT INTO korva.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, "
            "comando_sql) VALUES (" + std::to_string(id) + ", " + std::to_string(id) +
            ", 'CTe', 'SELECT c.numero_documento numero, t.razao_social terceiro FROM korva_fis.cte c, "
            "korva_fis.cte_viagem v, korva_ven.entidade t WHERE v.id_cte_viagem(+) = c.id_cte_viagem "
            "AND t.id_entidade(+) = v.subcontratado_id_entidade "
            "AND c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 17)')");
  }

  // CT-e `id` (number 100 + id) on the subcontracted trip, with its freight letter and a fuelling.
  void CTeSubcontratado(int id, const std::string& situacao = "A", const std::string& extras = "") {
    CTe(id, 100 + id, situacao, "id_cte_viagem = 30, id_cte_viagem_pedido = 31" + (extras.empty() ? "" : ", " + extras));
    Execute("INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade, "
            "total_subcontratacao) VALUES (" + std::to_string(40 + id) + ", " + std::to_string(id) + ", 503, 900)");
  }

  void Abastecimento() {
    Execute("INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, "
            "codigo_ordem_abastecimento, codigo_fornecedor, completar_tanque, combustivel) "
            "VALUES (1, 30, 5, 502, 1, 'DIESEL')");
  }

  // Ticks the CT-e on the CT-e page, presses "Documentos" and runs `acao` on the dialog.
  // `pelaSelecao` false: the CT-e handed to the dialog as the manager hands them (IN-list 16), for
  // CT-e whose page keeps "Documentos" disabled.
  void Documentos(const std::vector<int>& ctes, const std::function<void(TF_eDocImpressaoDocumentos&)>& acao,
                  bool pelaSelecao = true) {
    Listar(ctes);
    driver_.OnShowModal<TF_eDocImpressaoDocumentos>([&](TF_eDocImpressaoDocumentos& dialogo) {
      acao(dialogo);
      dialogo.Close();
    });
    NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe& cte) {
      for (int id : ctes) Marcar(cte, id);
      if (pelaSelecao) {
        form.btnDocumentos->Click();
        return;
      }
      LimpaClausulaIn(edoc::kClausulaCTeDocumentos);
      for (int id : ctes) InsereClausulaIn(edoc::kClausulaCTeDocumentos, Variant(id));
      edoc::ImprimeDocumentosCTe(form);
    });
  }

  int previews_ = 0;
  void ContaPreviews() {
    driver_.OnShowModal<TF_Preview>([this](TF_Preview& preview) {
      ++previews_;
      preview.Close();
    });
  }
};

TEST_F(CTeImpressaoDocumentosTest, TheContractAndTwoDeclarationsFillThreeSlotsBeforeTheLetterAndTheFuelling) {
  OfficeStarts inicios;
  CTeSubcontratado(1);
  Abastecimento();
  ContaPreviews();
  os::ScopedShellRecorder shell;
  std::vector<std::string> clausula17;
  driver_.ExpectMessage(kConcluido, mrOk);
  Documentos({1}, [&](TF_eDocImpressaoDocumentos& dialogo) {
    for (TCheckBox* caixa : {dialogo.chkContrato, dialogo.chkDeclaracao, dialogo.chkCartaFrete, dialogo.chkAbastecimento}) {
      EXPECT_TRUE(caixa->Enabled) << caixa->Name();
      EXPECT_TRUE(caixa->Checked()) << caixa->Name();
    }
    EXPECT_EQ(dialogo.Software, "OPENOFFICE");
    dialogo.B_Visualiza->Click();
    EXPECT_EQ(dialogo.cont, 3);
    // The preview leaves the run's documents open in the form's one LibreOffice.
    EXPECT_EQ(dialogo.Editor.DocOpenOffice.size(), 3u);
    EXPECT_EQ(OfficeChildren(), 1u);
    // The one the form's check of its word processor started.
    EXPECT_EQ(inicios.Count(), 1u);
    clausula17.push_back(Scalar("SELECT LISTAGG(numero, ',') FROM korva.clausula_in WHERE chave = 17").AsString());
  });
  EXPECT_EQ(OfficeChildren(), 0u);  // closing the form ended it
  // The declaration of the other group is not offered.
  EXPECT_EQ(Textos(shell), (std::vector<std::string>{"Contrato do CT-e 101 com Transportes Terceiro Ltda",
                                                "Declaração A do CT-e 101", "Declaração B do CT-e 101"}));
  EXPECT_EQ(clausula17, (std::vector<std::string>{"1"}));
  // Each document shown once, from its own file; the letter and the sheet previewed.
  const auto chamadas = shell.Calls();
  ASSERT_EQ(chamadas.size(), 3u);
  EXPECT_NE(chamadas[0].path.find("contrato.txt-1-0.pdf"), std::string::npos) << chamadas[0].path;
  EXPECT_NE(chamadas[2].path.find("seguro.txt-1-2.pdf"), std::string::npos) << chamadas[2].path;
  for (const auto& chamada : chamadas) EXPECT_EQ(chamada.verb, "open");
  EXPECT_EQ(previews_, 2);
}

// A second run of one CT-e's documents, in a form of its own after the first one closed with its
// documents open, merges every model again.
TEST_F(CTeImpressaoDocumentosTest, ASecondRunOfOneCTeMergesItsDocumentsAgain) {
  CTeSubcontratado(1);
  os::ScopedShellRecorder shell;
  for (int vez = 0; vez < 2; ++vez) {
    driver_.ExpectMessage(kConcluido, mrOk);
    Documentos({1}, [&](TF_eDocImpressaoDocumentos& dialogo) {
      dialogo.chkCartaFrete->SetChecked(false);
      dialogo.B_Visualiza->Click();
    });
  }
  const std::vector<std::string> documentos = {"Contrato do CT-e 101 com Transportes Terceiro Ltda",
                                               "Declaração A do CT-e 101", "Declaração B do CT-e 101"};
  std::vector<std::string> esperados = documentos;
  esperados.insert(esperados.end(), documentos.begin(), documentos.end());
  EXPECT_EQ(Textos(shell), esperados);
}

TEST_F(CTeImpressaoDocumentosTest, EachCTeMergesItsOwnDataAndAnUncheckedKindIsSkipped) {
  CTeSubcontratado(1);
  CTe(2, 102, "A");  // not subcontracted: declarations only
  Abastecimento();
  ContaPreviews();
  os::ScopedShellRecorder shell;
  driver_.ExpectMessage(kConcluido, mrOk);
  Documentos({1, 2}, [&](TF_eDocImpressaoDocumentos& dialogo) {
    dialogo.chkContrato->SetChecked(false);
    dialogo.B_Visualiza->Click();
  });
  EXPECT_EQ(Textos(shell), (std::vector<std::string>{"Declaração A do CT-e 101", "Declaração B do CT-e 101",
                                                "Declaração A do CT-e 102", "Declaração B do CT-e 102"}));
  EXPECT_EQ(previews_, 2);  // the freight letter and the fuelling sheet all the same
}

TEST_F(CTeImpressaoDocumentosTest, PrintingQueuesEachDocumentOnceOnTheCurrentPrinterAndClosesTheEditor) {
  CTeSubcontratado(1);
  CupsQueue fila;
  os::ScopedShellRecorder shell;
  driver_.ExpectMessage(kConcluido, mrOk);
  Documentos({1}, [&](TF_eDocImpressaoDocumentos& dialogo) {
    dialogo.chkCartaFrete->SetChecked(false);
    EXPECT_FALSE(dialogo.chkAbastecimento->Enabled);  // the trip has no fuelling
    EXPECT_FALSE(dialogo.chkAbastecimento->Checked());
    dialogo.B_Imprime->Click();
    EXPECT_TRUE(dialogo.Editor.DocOpenOffice.empty());
    EXPECT_EQ(OfficeChildren(), 0u);
  });
  EXPECT_TRUE(shell.Calls().empty());
  const auto trabalhos = fila.Jobs();
  ASSERT_EQ(trabalhos.size(), 3u);
  std::vector<std::string> textos;
  for (const auto& trabalho : trabalhos) {
    EXPECT_EQ(trabalho.copies, 1);
    EXPECT_TRUE(trabalho.completed);
    textos.push_back(PrimeiraLinha(trabalho.document));
  }
  EXPECT_EQ(textos, (std::vector<std::string>{"Contrato do CT-e 101 com Transportes Terceiro Ltda",
                                                "Declaração A do CT-e 101", "Declaração B do CT-e 101"}));
}

TEST_F(CTeImpressaoDocumentosTest, AnUnauthorisedCTeOfNormalEmissionStopsTheRunAContingencyOneGoesThrough) {
  CTeSubcontratado(1, "D");
  os::ScopedShellRecorder shell;
  driver_.ExpectMessage("O CT-e 101 Não esta com situação Autorizada! Por favor Verifique.", mrOk);
  Documentos({1}, [](TF_eDocImpressaoDocumentos& dialogo) { dialogo.B_Visualiza->Click(); }, false);
  EXPECT_TRUE(shell.Calls().empty());

  Execute("UPDATE korva_fis.cte SET forma_emissao = 5 WHERE id_cte = 1");
  driver_.ExpectMessage(kConcluido, mrOk);
  Documentos(
      {1},
      [](TF_eDocImpressaoDocumentos& dialogo) {
        dialogo.chkCartaFrete->SetChecked(false);
        dialogo.B_Visualiza->Click();
      },
      false);
  EXPECT_EQ(shell.Calls().size(), 3u);
}

TEST_F(CTeImpressaoDocumentosTest, KindsTheCTeLacksStayDisabledAndNoneTickedAsksForOne) {
  CTe(1, 101, "A", "tipo_cte = 1");  // a complement: only a fuelling sheet would apply, and there is none
  CTe(2, 102, "A");
  Execute("UPDATE korva_fis.cte SET id_cte_substituido = 2 WHERE id_cte = 1");  // 102 is replaced
  driver_.ExpectMessage("É Necessário Informar um Tipo de Documento!", mrOk);
  Documentos({1, 2}, [](TF_eDocImpressaoDocumentos& dialogo) {
    for (TCheckBox* caixa : {dialogo.chkContrato, dialogo.chkDeclaracao, dialogo.chkCartaFrete, dialogo.chkAbastecimento}) {
      EXPECT_FALSE(caixa->Enabled) << caixa->Name();
      EXPECT_FALSE(caixa->Checked()) << caixa->Name();
    }
    EXPECT_TRUE(dialogo.ppQ_Reports.IsEmpty());
    dialogo.B_Visualiza->Click();
  });
}

TEST_F(CTeImpressaoDocumentosTest, AContractForOneOfTheCompaniesIsLeftOut) {
  CTeSubcontratado(1);
  // The trip handed to the group's own company: no contract.
  Execute("UPDATE korva_ven.entidade SET cpf_cnpj = '12.345.678/0001-95' WHERE id_entidade = 503");
  os::ScopedShellRecorder shell;
  driver_.ExpectMessage(kConcluido, mrOk);
  Documentos({1}, [&](TF_eDocImpressaoDocumentos& dialogo) {
    EXPECT_FALSE(dialogo.chkContrato->Enabled);
    dialogo.chkCartaFrete->SetChecked(false);
    dialogo.B_Visualiza->Click();
  });
  EXPECT_EQ(Textos(shell), (std::vector<std::string>{"Declaração A do CT-e 101", "Declaração B do CT-e 101"}));
}

// A report model among the CT-e's documents: found by its key (the list's row has no name), its
// template filled by its query's pipeline with the CT-e of IN-list 17, previewed in the preview
// window in its turn and printed on the current printer; a template the reader refuses is told
// and the run goes on.
TEST_F(CTeImpressaoDocumentosTest, AReportModelIsTheReportItsTemplateMakesWithTheCTesData) {
  CTeSubcontratado(1);
  const std::string modelo =
      "object ppReport1: TppReport\n"
      "  DataPipeline = RBpp_CTe\n"
      "  object ppDetailBand1: TppDetailBand\n"
      "    mmHeight = 5000\n"
      "    object ppLabel1: TppLabel\n"
      "      Caption = 'Declara'#231#227'o B do CT-e'\n"
      "      mmHeight = 5000\n"
      "      mmWidth = 40000\n"
      "    end\n"
      "    object ppDBText1: TppDBText\n"
      "      DataField = 'NUMERO'\n"
      "      DataPipelineName = 'CTe'\n"
      "      mmHeight = 5000\n"
      "      mmLeft = 45000\n"
      "      mmWidth = 20000\n"
      "    end\n"
      "  end\n"
      "end\n";
  database_->Connection().Execute("UPDATE korva.modelo_documento SET tipo = 'R', descricao = 'DECLARAÇÃO DE SEGURO', "
                                  "modelo = :modelo WHERE id_modelo_documento = 22",
                                  {{"MODELO", Variant(Bytes(modelo.begin(), modelo.end()))}});
  std::vector<std::string> vistos;
  driver_.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
    preview.ppViewer1->Produce();
    vistos.push_back(preview.ppViewer1->Rendered().documentName + ": " +
                     preview.ppViewer1->Rendered().pages.at(0).Texts().at(1));
    preview.Close();
  });
  os::ScopedShellRecorder shell;
  driver_.ExpectMessage(kConcluido, mrOk);
  Documentos({1}, [&](TF_eDocImpressaoDocumentos& dialogo) {
    dialogo.chkCartaFrete->SetChecked(false);
    dialogo.B_Visualiza->Click();
    EXPECT_EQ(dialogo.cont, 3);
    ASSERT_NE(dialogo.CurrentReport, nullptr);
  });
  // Between the contract and the first declaration, in the list's order.
  EXPECT_EQ(vistos, (std::vector<std::string>{"DECLARAÇÃO DE SEGURO: 101"}));
  EXPECT_EQ(Textos(shell), (std::vector<std::string>{"Contrato do CT-e 101 com Transportes Terceiro Ltda",
                                                "Declaração A do CT-e 101"}));

  // Printed: the report as a job of the current printer, without a dialog.
  auto spooler = std::make_shared<print::MemorySpooler>();
  spooler->AddPrinter("Laser");
  spooler->SetDefaultPrinter("Laser");
  print::SetSpooler(spooler);
  Execute("DELETE FROM korva.modelo_documento WHERE id_modelo_documento IN (20, 21)");
  os::ScopedShellRecorder impressao;
  driver_.ExpectMessage(kConcluido, mrOk);
  Documentos({1}, [&](TF_eDocImpressaoDocumentos& dialogo) {
    dialogo.chkCartaFrete->SetChecked(false);
    dialogo.B_Imprime->Click();
  });
  print::SetSpooler(nullptr);
  const auto chamadas = impressao.Calls();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].verb, "print");
  EXPECT_EQ(chamadas[0].printer, "Laser");
  EXPECT_EQ(RunProcess({"/usr/bin/pdftotext", "-layout", chamadas[0].path, "-"}).output.find("Declaração B do CT-e"), 0u);

  // A component the reader does not draw: told, and the run ends as ever.
  database_->Connection().Execute(
      "UPDATE korva.modelo_documento SET modelo = :modelo WHERE id_modelo_documento = 22",
      {{"MODELO", Variant(std::string("object ppReport1: TppReport\n  object ppBarCode1: TppBarCode\n  end\nend\n"))}});
  driver_.ExpectMessage("O modelo de relatório DECLARAÇÃO DE SEGURO não pode ser impresso: o componente ppBarCode1 é "
                        "da classe TppBarCode, que a impressão não desenha.",
                        mrOk);
  driver_.ExpectMessage(kConcluido, mrOk);
  Documentos({1}, [&](TF_eDocImpressaoDocumentos& dialogo) {
    dialogo.chkCartaFrete->SetChecked(false);
    dialogo.B_Visualiza->Click();
  });
  EXPECT_EQ(vistos.size(), 1u);
}

TEST_F(CTeImpressaoDocumentosTest, ADetailQueryFollowsItsMastersRow) {
  CTe(1, 101, "A");
  Execute("INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa) VALUES (9, 1, 'XYZ9K87')");
  Execute("INSERT INTO korva.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, comando_sql) "
          "VALUES (90, 24, 'Mestre', 'SELECT c.id_cte FROM korva_fis.cte c WHERE c.id_cte IN "
          "(SELECT numero FROM korva.clausula_in WHERE chave = 17)')");
  Execute("INSERT INTO korva.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, comando_sql, "
          "id_query_master) VALUES (91, 24, 'Veiculos', 'SELECT v.placa FROM korva_fis.cte_veiculo v "
          "WHERE v.id_cte = :id_cte ORDER BY v.id_cte_veiculo', 90)");
  Listar({1});
  NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe&) {
    LimpaClausulaIn(edoc::kClausulaCTeModelo);
    InsereClausulaIn(edoc::kClausulaCTeModelo, Variant(1));
    Owned<TF_eDocImpressaoDocumentos> dialogo(CreateForm<TF_eDocImpressaoDocumentos>(form));
    dialogo->CriaConsultas(24);
    data::Query* mestre = dialogo->Consulta("Mestre");
    data::Query* veiculos = dialogo->Consulta("VEICULOS");
    ASSERT_NE(mestre, nullptr);
    ASSERT_NE(veiculos, nullptr);
    EXPECT_EQ(mestre->Name, "RBspd_MESTRE");
    mestre->Open();
    mestre->First();
    ASSERT_TRUE(veiculos->Active());
    std::vector<std::string> placas;
    for (veiculos->First(); !veiculos->Eof(); veiculos->Next()) placas.push_back(veiculos->FieldByName("PLACA").AsString());
    EXPECT_EQ(placas, (std::vector<std::string>{"ABC1D23", "XYZ9K87"}));
    dialogo->RemoveConsultas(24);
    EXPECT_EQ(dialogo->Consulta("Mestre"), nullptr);
  });
}

}  // namespace
}  // namespace korva::test
