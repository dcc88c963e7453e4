#include "edoc/dialogs/f_edoc_seta_chave_nfse.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

TF_eDocSetaChaveNFSe* F_eDocSetaChaveNFSe = nullptr;

namespace {

// The document service's own database file.
std::string BancoServicoNFSe() {
  const char* caminho = std::getenv("KORVA_EDOC_NFSE_DATABASE");
  if (caminho == nullptr || *caminho == '\0')
    throw Exception("Banco de dados do serviço de NFS-e (EdocNFSe) não configurado.");
  if (!std::filesystem::exists(caminho))
    throw Exception(std::string("Banco de dados do serviço de NFS-e (EdocNFSe) não encontrado: ") + caminho);
  return caminho;
}

}  // namespace

KORVA_REGISTER_FORM(TF_eDocSetaChaveNFSe);

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(TComponent* owner) : TFilter(owner), Database1("EdocNFSe") {
  F_eDocSetaChaveNFSe = this;
  Caption = "Informe Chave NFSe";
  Add<TLabel>("lblChave")->Caption = "Informe Chave Consultada na Prefeitura";
  edChave = Add<TEdit>("edChave");
  edChave->CharCase = ecUpperCase;
  lblAjuda = Add<TLabel>("lblAjuda");
  lblAjuda->Caption =
      "É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por algum motivo a "
      "prefeitura não retornou essa chave da nota que é composta por 8 letras separadas por um hifen, por exemplo: "
      "ABCD-XYZW";
  lblAjuda->Font.Color = clRed;
  Add<TLabel>("lblNFSe")->Caption = "NFSe";
  edNFSe = Add<TEdit>("edNFSe");
  edNFSe->Enabled = false;
}

TF_eDocSetaChaveNFSe::~TF_eDocSetaChaveNFSe() {
  if (F_eDocSetaChaveNFSe == this) F_eDocSetaChaveNFSe = nullptr;
}

void TF_eDocSetaChaveNFSe::B_OKClick(TObject* /*Sender*/) {
  const std::string chave = Trim(edChave->Text());
  const std::string numero = Trim(edNFSe->Text());
  if (Length(chave) < 8 || numero.empty()) {
    MessageDlg("Informe a chave!", mtWarning, {mbOK});
    return;
  }
  if (!Database1.Connected()) Database1.Open(BancoServicoNFSe());
  const std::string hoje = FormatDateTime("dd/mm/yyyy", Date());
  data::Query atualiza("EdocNFSe");
  atualiza.SQL.SetText(
      "UPDATE TspdNFSe\n"
      "   SET nprotocolo = :nprotocolo,\n"
      "       dtautorizacao = TO_DATE(:dtautorizacao, 'dd/mm/yyyy'),\n"
      "       nnota = :nnota,\n"
      "       codverificacao = :codverificacao,\n"
      "       situacao = 'ENVIADA'\n"
      " WHERE nrps = :nrps\n"
      "   AND situacao = 'REJEITADA'");
  atualiza.ParamByName("nprotocolo").SetAsString(chave + "_" + hoje + " 00:00:00_1_2705101");
  atualiza.ParamByName("dtautorizacao").SetAsString(hoje);
  atualiza.ParamByName("nnota").SetAsString(numero);
  atualiza.ParamByName("codverificacao").SetAsString("");
  atualiza.ParamByName("nrps").SetAsString(numero);
  atualiza.ExecSQL();
  MessageDlg("Ok, chave aplicada!", mtInformation, {mbOK});
  // Closes with OK (the base's button only closes, which reads as cancel).
  ModalResult = mrOk;
}

}  // namespace korva::edoc
