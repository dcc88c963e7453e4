#include "purchasing/xml_import/codigo_fornecedor_aprendido.h"

#include "frame/utils/string_utils.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::purchasing {

namespace {

// The materials of the learning kSqlMaterialFornecedorAprendido finds, all of them.
constexpr const char* kSqlMateriaisAprendidos = R"(SELECT DISTINCT MF.CODIGO_MATERIAL, M.NOME
  FROM KORVA_MAT.MATERIAL_FORNECEDOR MF, KORVA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
   AND MF.CODIGO_FORNECEDOR = NVL(:CODIGO_FORNECEDOR,
                                  (SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F WHERE F.CGC = :CGC)))"
    KORVA_APRENDIZADO_DO_CODIGO R"(
 ORDER BY 1)";

}  // namespace

std::vector<MaterialAprendido> MateriaisAprendidos(const Variant& fornecedor, const std::string& cnpj,
                                                   const std::string& codigo) {
  std::vector<MaterialAprendido> materiais;
  if (codigo.empty()) return materiais;
  data::Query consulta;
  consulta.SQL.SetText(kSqlMateriaisAprendidos);
  consulta.ParamByName("CODIGO_FORNECEDOR").SetValue(fornecedor);
  consulta.ParamByName("CGC").SetAsString(cnpj);
  consulta.ParamByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(codigo);
  consulta.Open();
  for (; !consulta.Eof(); consulta.Next())
    materiais.push_back({consulta.Fields(0).AsString(), consulta.Fields(1).AsString()});
  return materiais;
}

std::string CodigoAprendido(const std::string& codigo) {
  return SoNumeros(codigo).substr(0, kTamanhoCodigoAprendido);
}

void AvisaCodigosCortados(std::vector<std::string>& codigos) {
  if (codigos.empty()) return;
  std::string texto = "Atenção! O código do fornecedor destes produtos tem mais dígitos do que o cadastro de códigos do "
                      "fornecedor guarda (" + std::to_string(kTamanhoCodigoAprendido) +
                      "): foi guardado com os seus " + std::to_string(kTamanhoCodigoAprendido) +
                      " primeiros dígitos, pelos quais as próximas importações o encontram.";
  for (const std::string& codigo : codigos) texto += "\r" + codigo;
  codigos.clear();
  MessageDlg(texto, mtWarning, {mbOK});
}

bool AprendizadoAmbiguo(const Variant& fornecedor, const std::string& cnpj, const std::string& codigo) {
  return MateriaisAprendidos(fornecedor, cnpj, codigo).size() > 1;
}

void CodigosAmbiguos::Confere(const std::string& cnpj, const std::string& codigo) {
  std::vector<MaterialAprendido> materiais = MateriaisAprendidos(Variant::Null(), cnpj, codigo);
  if (materiais.size() > 1) linhas_.push_back({codigo, std::move(materiais)});
}

std::string CodigosAmbiguos::Aviso() const {
  if (linhas_.empty()) return "";
  std::string texto =
      "Atenção! O produto das linhas abaixo não foi relacionado: o código do fornecedor é aprendido pelos seus "
      "dígitos, e os dígitos destes códigos já foram aprendidos para mais de um material do fornecedor.";
  for (const Linha& linha : linhas_) {
    texto += "\r" + linha.codigo + " (dígitos " + SoNumeros(linha.codigo) + "): ";
    for (size_t i = 0; i < linha.materiais.size(); ++i)
      texto += (i > 0 ? ", " : "") + linha.materiais[i].codigo + " - " + linha.materiais[i].nome;
  }
  return texto + "\rInforme o produto destas linhas.";
}

void CodigosAmbiguos::Avisa() {
  const std::string texto = Aviso();
  linhas_.clear();
  if (!texto.empty()) MessageDlg(texto, mtWarning, {mbOK});
}

}  // namespace korva::purchasing
