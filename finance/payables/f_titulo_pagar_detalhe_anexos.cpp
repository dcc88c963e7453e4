#include "finance/payables/f_titulo_pagar_detalhe_anexos.h"

#include <fstream>
#include <iterator>

#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "frame/files/folders.h"
#include "frame/files/shell_files.h"
#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/text.h"
#include "platform/os/folders.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

// The invoice's own attachments, those of its payables (directly, when the invoice has no due-date
// rows and the payable pays no cattle settlement; through the due-date rows; through a cattle
// settlement that includes the invoice).
const char* const kSqlAnexosNotaEntrada = R"(SELECT /*PRG #4044*/ 'N' TIPO, 'Nota Entrada' ORIGEM, a.descricao DESCRICAO,
       a.nome_arquivo NOME_ARQUIVO, a.id_nota_entrada_anexo ID_NOTA_ENTRADA_ANEXOS,
       a.sequencial_nota_entrada SEQUENCIAL_NOTA_ENTRADA, a.id_nota_entrada_anexo ID_ANEXO
  FROM korva_mat.nota_entrada_anexos a
 WHERE a.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'T', 'Título' || ' - ' || t.numero_titulo, x.descricao, x.nome_arquivo, NULL, NULL, x.id_titulo_pagar_anexos
  FROM korva_fin.titulo_pagar t
  JOIN korva_fin.titulo_pagar_anexos x ON x.sequencial_titulo_pagar = t.sequencial_titulo_pagar
 WHERE t.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA)
   AND NOT EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento fp
                    WHERE fp.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
UNION ALL
SELECT 'T', 'Título' || ' - ' || t.numero_titulo, x.descricao, x.nome_arquivo, NULL, NULL, x.id_titulo_pagar_anexos
  FROM korva_mat.vencimentos_nota v
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
  JOIN korva_fin.titulo_pagar_anexos x ON x.sequencial_titulo_pagar = t.sequencial_titulo_pagar
 WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'T', 'Título' || ' - ' || t.numero_titulo, x.descricao, x.nome_arquivo, NULL, NULL, x.id_titulo_pagar_anexos
  FROM korva_pec.acerto a
  JOIN korva_pec.acerto_nota_fiscal an ON an.sequencial_acerto = a.sequencial_acerto
  JOIN korva_pec.acerto_forma_pagamento fp ON fp.sequencial_acerto = a.sequencial_acerto
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = fp.sequencial_titulo_pagar
  JOIN korva_fin.titulo_pagar_anexos x ON x.sequencial_titulo_pagar = t.sequencial_titulo_pagar
 WHERE an.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA)";

std::string UltimaParte(const std::string& nome) {
  const size_t barra = nome.find_last_of("/\\");
  return barra == std::string::npos ? nome : nome.substr(barra + 1);
}

TGridColumn* ColunaAnexo(TForm& form, TGridView* grade, const char* nome, const char* campo, const char* titulo) {
  TGridColumn* column = form.Add<TGridColumn>(nome, grade);
  column->FieldName = campo;
  column->Caption = titulo;
  column->Editing = false;
  return column;
}

void AbreArquivoAnexo(const std::string& nome, const Bytes& conteudo, const std::string& reserva) {
  std::string arquivo = Trim(UltimaParte(nome));
  if (arquivo.empty() || arquivo == "." || arquivo == ".." || arquivo.find('\0') != std::string::npos)
    arquivo = reserva;
  const std::string caminho = os::SafeJoin(PastaTemporaria(), arquivo);
  {
    WriteWholeFile(caminho, std::string_view(reinterpret_cast<const char*>(conteudo.data()), conteudo.size()),
                   "Não foi possível gravar o arquivo " + caminho + ".");
  }
  AbreArquivo(caminho);
}

KORVA_REGISTER_FORM_ON(TF_Titulo_Pagar_Detalhe_Anexos, TF_Titulo_Pagar_Detalhe);

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TComponent* owner, TF_Titulo_Pagar_Detalhe& detalhe)
    : TF_DetailGrid5(owner), detalhe_(detalhe) {
  SetName("F_Titulo_Pagar_Detalhe_Anexos");
  Caption = "Título Pagar Detalhe Anexos";
  F_Titulo_Pagar_Detalhe_Anexos = this;
  data::DataSource* fonte = &detalhe_.DS_TituloPagarAnexos;
  Add<TLabel>("Label_Arquivo")->Caption = "Arquivo";
  edtArquivo = Add<TDBEdit>("edtArquivo");
  edtArquivo->SetDataSource(fonte);
  edtArquivo->SetDataField("NOME_ARQUIVO");
  edtArquivo->ReadOnly = true;
  edtArquivo->Color = clMenu;
  edtArquivo->OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) { edtArquivoKeyDown(s, key, shift); };
  B_Anexo = Add<TSpeedButton>("B_Anexo");
  B_Anexo->Hint = "Anexar arquivo (F3)";
  B_Anexo->OnClick = [this](TObject* s) { B_AnexoClick(s); };
  OpenDialog1 = Add<TOpenDialog>("OpenDialog1");
  OpenDialog1->Filter = "*.*";
  Add<TLabel>("Label_Descricao")->Caption = "Descrição";
  edtDescricao = Add<TDBMemo>("edtDescricao");
  edtDescricao->SetDataSource(fonte);
  edtDescricao->SetDataField("DESCRICAO");
  edtDescricao->MaxLength = 250;
  FirstTabField = edtArquivo;
  OnShow = [this](TObject* s) { FormShow(s); };
  OnCommit = [this](bool excluindo) {
    if (!excluindo) GravaArquivo();
  };
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() {
  if (F_Titulo_Pagar_Detalhe_Anexos == this) F_Titulo_Pagar_Detalhe_Anexos = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(TObject* Sender) {
  arquivoAnexado.clear();
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  DetailGridFrame::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(TObject* /*Sender*/) {
  if (!OpenDialog1->Execute()) return;
  arquivoAnexado = OpenDialog1->FileName;
  if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
  data::DataSet& anexos = detalhe_.Q_TituloPagarAnexos;
  if (anexos.State() != data::dsInsert && anexos.State() != data::dsEdit) anexos.Edit();
  anexos.FieldByName("NOME_ARQUIVO").SetValue(Variant(UltimaParte(arquivoAnexado)));
}

void TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F3) B_Anexo->Click();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(TObject* Sender) {
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::GravaArquivo() {
  if (arquivoAnexado.empty()) return;
  std::ifstream entrada(arquivoAnexado, std::ios::binary);
  if (!entrada) throw Exception("Não foi possível ler o arquivo " + arquivoAnexado + ".");
  Bytes conteudo((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  data::Query gravacao;
  gravacao.SQL.SetText(
      "UPDATE korva_fin.TITULO_PAGAR_ANEXOS\n"
      "   SET ARQUIVO = :ARQUIVO\n"
      "WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS");
  gravacao.ParamByName("ARQUIVO").SetAsBlob(std::move(conteudo));
  gravacao.ParamByName("ID_TITULO_PAGAR_ANEXOS")
      .SetValue(detalhe_.Q_TituloPagarAnexos.FieldByName("ID_TITULO_PAGAR_ANEXOS").Value());
  gravacao.ExecSQL();
  arquivoAnexado.clear();
}

KORVA_REGISTER_FORM(TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada);

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* owner)
    : TF_Single_Form(owner) {
  SetName("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada");
  Caption = "Titulo Pagar Detalhe Anexos Nota Entrada";
  Q_NotaEntradaAnexos.Name = "Q_NotaEntradaAnexos";
  Q_NotaEntradaAnexos.SQL.SetText(kSqlAnexosNotaEntrada);
  DS_NotaEntradaAnexos.SetDataSet(&Q_NotaEntradaAnexos);
  cxGridAnexosDBTV = Add<TGridView>("cxGridAnexosDBTV");
  cxGridAnexosDBTV->Align = alClient;
  cxGridAnexosDBTV->SetDataSource(&DS_NotaEntradaAnexos);
  ColunaAnexo(*this, cxGridAnexosDBTV, "cxGridAnexosDBTVORIGEM", "ORIGEM", "Origem");
  ColunaAnexo(*this, cxGridAnexosDBTV, "cxGridAnexosDBTVDESCRICAO", "DESCRICAO", "Descrição");
  cxGridAnexosDBTVNOME_ARQUIVO =
      ColunaAnexo(*this, cxGridAnexosDBTV, "cxGridAnexosDBTVNOME_ARQUIVO", "NOME_ARQUIVO", "Arquivo");
  cxGridAnexosDBTVNOME_ARQUIVO->Properties.OnButtonClick = [this](TObject* s, int) {
    cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
  };
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreAnexos(const Variant& sequencialNotaEntrada) {
  Q_NotaEntradaAnexos.Close();
  Q_NotaEntradaAnexos.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(sequencialNotaEntrada);
  Q_NotaEntradaAnexos.Open();
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject* /*Sender*/) {
  if (!Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
  const bool daNota = Q_NotaEntradaAnexos.FieldByName("TIPO").AsString() == "N";
  data::Query arquivo;
  arquivo.SQL.SetText(daNota ? "SELECT /*PRG #4044*/ nome_arquivo, arquivo FROM korva_mat.nota_entrada_anexos "
                               "WHERE id_nota_entrada_anexo = :ID"
                             : "SELECT /*PRG #4044*/ nome_arquivo, arquivo FROM korva_fin.titulo_pagar_anexos "
                               "WHERE id_titulo_pagar_anexos = :ID");
  const Variant id = Q_NotaEntradaAnexos.FieldByName("ID_ANEXO").Value();
  arquivo.ParamByName("ID").SetValue(id);
  arquivo.Open();
  if (arquivo.IsEmpty()) return;
  AbreArquivoAnexo(arquivo.FieldByName("NOME_ARQUIVO").AsString(), arquivo.FieldByName("ARQUIVO").AsBytes(),
                   "anexo_" + id.AsString());
}

}  // namespace korva::finance
