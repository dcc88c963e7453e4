// The printing panel of a company without electronic notes: its notes printed on the paper form
// with their category's stored layout, and printed notes cancelled.
#include <sqlite3.h>

#include "edoc/dialogs/f_edoc_cancelamento.h"
#include "edoc/dialogs/f_edoc_valida_numero_nota.h"
#include "edoc/lifecycle/manager_fixture.h"
#include "platform/os/shell.h"
#include "platform/print/printers.h"
#include "platform/print/report_page.h"
#include "platform/sql/sqlite_handle.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

// The layout: the note's number and its total in Spanish and English words on top, a line per
// item with its description and value.
constexpr const char* kLayout = R"(object ppReport1: TppReport
  DataPipeline = RBpp_ItemNota
  PrinterSetup.mmMarginBottom = 5000
  PrinterSetup.mmMarginLeft = 5000
  PrinterSetup.mmMarginRight = 5000
  PrinterSetup.mmMarginTop = 5000
  PrinterSetup.mmPaperHeight = 297000
  PrinterSetup.mmPaperWidth = 210000
  Template.DatabaseSettings.NameField = 'DESCRICAO'
  Template.DatabaseSettings.TemplateField = 'LAYOUT'
  Template.Format = ftASCII
  Units = utMMThousandths
  DataPipelineName = 'RBpp_ItemNota'
  object ppTitleBand1: TppTitleBand
    mmHeight = 20000
    object lblNota: TppLabel
      Caption = 'Nota:'
      mmHeight = 5000
      mmLeft = 0
      mmTop = 0
      mmWidth = 20000
    end
    object dbNumero: TppDBText
      DataField = 'NUMERO_DOCUMENTO'
      DataPipeline = RBpp_NotaFiscal
      DisplayFormat = '000000'
      DataPipelineName = 'RBpp_NotaFiscal'
      mmHeight = 5000
      mmLeft = 20000
      mmTop = 0
      mmWidth = 30000
    end
    object dbEspanhol: TppDBText
      DataField = 'EXTENSO_ESPANHOL'
      DataPipeline = RBpp_NotaFiscal
      DataPipelineName = 'RBpp_NotaFiscal'
      mmHeight = 5000
      mmLeft = 0
      mmTop = 6000
      mmWidth = 190000
    end
    object dbIngles: TppDBText
      DataField = 'EXTENSO_INGLES'
      DataPipeline = RBpp_NotaFiscal
      Font.Name = 'Courier New'
      Font.Size = 8
      DataPipelineName = 'RBpp_NotaFiscal'
      mmHeight = 5000
      mmLeft = 0
      mmTop = 12000
      mmWidth = 190000
    end
  end
  object ppDetailBand1: TppDetailBand
    mmHeight = 5000
    object dbDescricao: TppDBText
      DataField = 'DESCRICAO'
      DataPipeline = RBpp_ItemNota
      DataPipelineName = 'RBpp_ItemNota'
      mmHeight = 5000
      mmLeft = 0
      mmTop = 0
      mmWidth = 100000
    end
    object dbValor: TppDBText
      DataField = 'VALOR_TOTAL'
      DataPipeline = RBpp_ItemNota
      DisplayFormat = '#,##0.00'
      TextAlignment = taRightJustified
      DataPipelineName = 'RBpp_ItemNota'
      mmHeight = 5000
      mmLeft = 150000
      mmTop = 0
      mmWidth = 40000
    end
  end
end
)";

class ImpressaoFormularioTest : public ManagerFixture {
 protected:
  // The company prints its notes on paper with layout 3 of category 1.
  ImpressaoFormularioTest() {
    Execute("UPDATE korva_ven.parametros SET utiliza_nfe = 0");
    Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal) "
            "VALUES (1, 'VENTA MERCADERIA', 3)");
    Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (2, 'MUESTRAS')");
    database_->Connection().Execute("INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) "
                                    "VALUES (3, 'FACTURA CONTADO', :layout)",
                                    {{"LAYOUT", Variant(kLayout)}});
  }

  // Note `id` of load list 10 numbered `id` + 100, of category 1, with one item of its total.
  void Nota(int id, const std::string& situacao = "D", int categoria = 1) {
    NotaRomaneio(id, 10, situacao);
    const std::string nota = std::to_string(id);
    Execute("UPDATE korva_nfe.nota_fiscal SET numero_documento = " + std::to_string(id + 100) + ", categoria = " +
            std::to_string(categoria) + " WHERE id_nota_fiscal = " + nota);
    Execute("UPDATE korva_mat.nota_saida SET id_nota_fiscal = " + nota + " WHERE sequencial_nota_saida = " + nota);
    Execute("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, quantidade, "
            "valor_total, aliquota_icms, valor_icms) VALUES (" + nota + ", " + nota + ", 1, 'CARNE VACUNA', 10, 100 * " +
            nota + ", 10, 10 * " + nota + ")");
  }

  // Shows load list 10, ticks every note and runs `passo`.
  void NoRomaneio(const std::function<void(TF_eDoc&)>& passo) {
    Romaneios({10});
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      EXPECT_TRUE(form.Pnl_Impressao->Visible);
      form.b_SelecionarTodos->Click();
      passo(form);
      form.Close();
    });
    form_->gerenciarRomaneio();
  }

  // The confirmation of the first note's number answers `numero` and OK (or leaves).
  void Confirma(const std::string& numero, bool ok = true) {
    driver_.OnShowModal<edoc::TF_eDocValidaNumeroNota>([numero, ok](edoc::TF_eDocValidaNumeroNota& dialogo) {
      dialogo.edtNumero->SetText(numero);
      if (ok)
        dialogo.SpeedButton2Click(nullptr);
      else
        dialogo.Close();
    });
  }

  static void Raw(data::Database& database, const std::string& sql) {
    char* erro = nullptr;
    ASSERT_EQ(sqlite3_exec(sql::SqliteHandle(database.Connection().Handle()), sql.c_str(), nullptr, nullptr, &erro), SQLITE_OK) << erro;
  }
};

TEST_F(ImpressaoFormularioTest, TheTickedNotesPrintOnTheCustomFormWithTheirCategorysLayout) {
  // The machine's printers: the dot-matrix one is current.
  auto spooler = std::make_shared<print::MemorySpooler>();
  spooler->AddPrinter("Laser");
  spooler->AddPrinter("Matricial");
  spooler->SetDefaultPrinter("Matricial");
  print::SetSpooler(spooler);
  Nota(1);
  Nota(2);
  os::ScopedShellRecorder shell;
  Confirma("101");
  NoRomaneio([](TF_eDoc& form) { form.btnImprimeNota->Click(); });
  print::SetSpooler(nullptr);

  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Situacao(2), "A");
  // Each note is a job of the current printer on the paper form of 18 by 18 cm defined on it.
  const auto chamadas = shell.Calls();
  ASSERT_EQ(chamadas.size(), 2u);
  for (const auto& chamada : chamadas) {
    EXPECT_EQ(chamada.verb, "print");
    EXPECT_EQ(chamada.printer, "Matricial");
    EXPECT_EQ(chamada.media, "Custom.180x180mm");
  }
  ASSERT_NE(form_->CurrentReport, nullptr);
  const print::RenderedReport impresso = print::RenderReport(*form_->CurrentReport);
  ASSERT_EQ(impresso.pages.size(), 1u);
  EXPECT_EQ(impresso.pages[0].Texts(),
            (std::vector<std::string>{"Nota:", "000102", "DOSCIENTOS", "TWO HUNDRED", "CARNE VACUNA",
                                      "200,00"}));
  EXPECT_EQ(impresso.documentName, "FACTURA CONTADO");
}

TEST_F(ImpressaoFormularioTest, TheSelectionChecksRefuseThePrint) {
  struct Caso {
    const char* nome;
    int notas;
    const char* situacaoDaUltima;
    std::string aviso;
  };
  const std::vector<Caso> casos = {
      {"51 notes", 51, "D", "Atenção! Envio não permitido, selecione no máximo 50 Notas"},
      {"a printed note among them", 3, "A", "Atenção! Somente é permitido imprimir Notas em Digitação!"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Execute("DELETE FROM korva_nfe.nota_fiscal");
    Execute("DELETE FROM korva_mat.nota_saida");
    Execute("DELETE FROM korva_ven.pedido");
    Execute("DELETE FROM korva_nfe.item_nota");
    for (int id = 1; id <= caso.notas; ++id) Nota(id, id == caso.notas ? caso.situacaoDaUltima : "D");
    os::ScopedShellRecorder shell;
    // Ticking all of more than 50 asks whether to tick the first 50 only: no, all of them.
    if (caso.notas > 50) driver_.ExpectMessage("Deseja selecionar apenas as 50 primeiras NFe´s ?", mrNo);
    driver_.ExpectMessage(caso.aviso, mrOk);
    NoRomaneio([](TF_eDoc& form) { form.btnImprimeNota->Click(); });
    EXPECT_TRUE(shell.Calls().empty());
    EXPECT_EQ(Situacao(1), "D");
  }
}

TEST_F(ImpressaoFormularioTest, FiftyNotesPrintInOneRun) {
  for (int id = 1; id <= 50; ++id) Nota(id);
  os::ScopedShellRecorder shell;
  Confirma("101");
  NoRomaneio([](TF_eDoc& form) { form.btnImprimeNota->Click(); });
  EXPECT_EQ(shell.Calls().size(), 50u);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE situacao = 'A'").AsInteger(), 50);
}

TEST_F(ImpressaoFormularioTest, LeavingTheNumberConfirmationPrintsNothing) {
  Nota(1);
  os::ScopedShellRecorder shell;
  Confirma("101", false);
  NoRomaneio([](TF_eDoc& form) { form.btnImprimeNota->Click(); });
  EXPECT_TRUE(shell.Calls().empty());
  EXPECT_EQ(Situacao(1), "D");
}

TEST_F(ImpressaoFormularioTest, ANoteWithoutLayoutStopsThePrintAndTheEarlierNotesStayPrinted) {
  Nota(1);
  Nota(2, "D", 2);
  Nota(3);
  os::ScopedShellRecorder shell;
  Confirma("101");
  driver_.ExpectMessage("Layout não cadastrado na Categoria MUESTRAS! Por favor, verifique!", mrOk);
  NoRomaneio([](TF_eDoc& form) { form.btnImprimeNota->Click(); });
  EXPECT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Situacao(2), "D");
  EXPECT_EQ(Situacao(3), "D");
}

// A layout with a component the reader does not draw, or a field the note's data lacks, prints
// nothing: the note stays in typing and the log says which component of which layout.
TEST_F(ImpressaoFormularioTest, ALayoutThatCannotBePrintedIsReportedInTheLogAndPrintsNothing) {
  const struct {
    const char* componente;
    const char* mensagem;
  } casos[] = {
      {"    object ppRichText1: TppRichText",
       "O modelo de relatório FACTURA CONTADO não pode ser impresso: o componente ppRichText1 é da classe "
       "TppRichText, que a impressão não desenha."},
      {"    object dbPeso: TppDBText\n      DataField = 'PESO_TOTAL'\n      DataPipelineName = 'RBpp_NotaFiscal'",
       "O modelo de relatório FACTURA CONTADO não pode ser impresso: o campo PESO_TOTAL do componente dbPeso "
       "(TppDBText) não existe no pipeline RBpp_NotaFiscal."},
  };
  Nota(1);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.componente);
    const std::string modelo = std::string("object ppReport1: TppReport\n  object ppDetailBand1: TppDetailBand\n") +
                               caso.componente + "\n    end\n  end\nend\n";
    database_->Connection().Execute("UPDATE korva_fis.layout_nota_fiscal SET layout = :layout",
                                    {{"LAYOUT", Variant(modelo)}});
    os::ScopedShellRecorder shell;
    Confirma("101");
    NoRomaneio([](TF_eDoc& form) { form.btnImprimeNota->Click(); });
    EXPECT_TRUE(shell.Calls().empty());
    EXPECT_EQ(Situacao(1), "D");
    EXPECT_TRUE(LogContem(caso.mensagem));
  }
}

TEST_F(ImpressaoFormularioTest, APrintedNoteIsCancelledFromTheIntegralButton) {
  Nota(1, "A");
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) Nota(s)?", mrYes);
  int imprime = -1;
  driver_.OnShowModal<edoc::TF_eDocCancelamento>([&](edoc::TF_eDocCancelamento& dialogo) {
    imprime = dialogo.imprime;
    dialogo.MemoJustificativaCancelamento->SetText("Nota impressa com o cliente errado");
    dialogo.B_OK->Click();
  });
  NoRomaneio([](TF_eDoc& form) {
    EXPECT_FALSE(form.BtnCancelaFormulario->Enabled);  // until the form is used again
    form.BtnCancelaIntegral->Click();
    // Back on, "Formulário" with them: the load-list page is the active one.
    EXPECT_TRUE(form.BtnCancelaIntegral->Enabled);
    EXPECT_TRUE(form.BtnCancelaFormulario->Enabled);
  });
  EXPECT_EQ(imprime, 0);
  EXPECT_EQ(Situacao(1), "C");
  EXPECT_EQ(Scalar("SELECT justificativa_cancelamento FROM korva_nfe.nota_fiscal").AsString(),
            "Nota impressa com o cliente errado");
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "C");
}

TEST_F(ImpressaoFormularioTest, ANoteStillInTypingIsOnlyWarnedToBePrintedFirst) {
  Nota(1);
  driver_.ExpectMessage("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!",
                        mrOk);
  form_->cancelamento.cancelamento_nota = true;
  form_->cancelarNotaFormulario(1);
  EXPECT_EQ(Situacao(1), "D");
}

TEST_F(ImpressaoFormularioTest, AFailingCancellationShowsItsDialogAndTheRedLinesUnlessTheCountryIs5860) {
  Nota(1, "A");
  Raw(*database_, "CREATE TRIGGER recusa AFTER UPDATE OF situacao ON \"korva_nfe.nota_fiscal\" "
                  "WHEN NEW.situacao = 'C' BEGIN SELECT RAISE(ABORT, 'cancelamento bloqueado'); END");
  // `erro`: the message the failure shows.
  auto cancela = [&](const std::function<void()>& erro) {
    driver_.ExpectMessage("Deseja realmente Cancelar esta(s) Nota(s)?", mrYes);
    driver_.OnShowModal<edoc::TF_eDocCancelamento>([](edoc::TF_eDocCancelamento& dialogo) {
      dialogo.MemoJustificativaCancelamento->SetText("Nota impressa com o cliente errado");
      dialogo.B_OK->Click();
    });
    erro();
    NoRomaneio([](TF_eDoc& form) { form.BtnCancelaIntegral->Click(); });
  };
  cancela([&] {
    driver_.ExpectMessage(
        "Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em vermelho no campo "
        "\"\"Progresso\"\" !",
        mrOk);
  });
  EXPECT_EQ(Situacao(1), "A");
  EXPECT_TRUE(LogContem("cancelamento bloqueado"));
  EXPECT_FALSE(database_->InTransaction());

  // In country 5860 the error is not shown as that dialog (the progress log shows its lines,
  // each in a box of its own there).
  Execute("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
  cancela([&] { driver_.ExpectMessageContaining("cancelamento bloqueado", mrOk); });
  EXPECT_EQ(Situacao(1), "A");
}

}  // namespace
}  // namespace korva::test
